/*
 * Generates a sine tone as 16-bit samples and encodes such samples into a complete Ogg Vorbis file
 * held in memory. Samples go in as floats, the Vorbis encoder turns them into packets, the Ogg
 * stream gathers packets into pages, and each page is appended to the result. The order matters:
 * three header packets first, then the audio, then an end mark, and the codec state is cleared
 * last.
 */
#pragma once
// Ogg Vorbis files made in the test with libvorbisenc, so the reader is checked against the
// reference encoder without a binary fixture.
#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::test {

// A 440 Hz tone of `frames` frames at half scale (both channels alike when stereo).
inline std::vector<std::int16_t> Tone(int frames, int channels, int rate) {
  std::vector<std::int16_t> s;
  for (int i = 0; i < frames; ++i) {
    // The peak is 16384 of 32768. Samples are interleaved, so stereo pushes the same value twice
    // per frame.
    auto v = std::int16_t(std::lround(16384 * std::sin(2 * 3.14159265358979 * 440 * i / rate)));
    for (int c = 0; c < channels; ++c) s.push_back(v);
  }
  return s;
}

inline std::vector<std::uint8_t> MakeOggVorbis(const std::vector<std::int16_t>& samples, int channels, int rate) {
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, channels, rate, 0.3f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  std::vector<std::uint8_t> out;
  ogg_page page;
  auto put = [&out](const ogg_page& p) {
    out.insert(out.end(), p.header, p.header + p.header_len);
    out.insert(out.end(), p.body, p.body + p.body_len);
  };
  ogg_packet header, commentPacket, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
  // Decoders need the three headers in this order. The flush after them closes the page, so audio
  // starts on a fresh one.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codebooks);
  while (ogg_stream_flush(&stream, &page)) put(page);
  auto drain = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) put(page);
      }
    }
  };
  const int frames = int(samples.size()) / channels;
  for (int at = 0; at < frames; at += 1024) {
    int n = std::min(1024, frames - at);
    float** buffer = vorbis_analysis_buffer(&dsp, n);
    for (int i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c) buffer[c][i] = samples[std::size_t((at + i) * channels + c)] / 32768.0f;
    vorbis_analysis_wrote(&dsp, n);
    drain();
  }
  // A count of zero marks the end; without it the last drain would miss the tail still held by the
  // encoder.
  vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
  drain();
  while (ogg_stream_flush(&stream, &page)) put(page);
  // Torn down in reverse order of setup, since the block refers to the dsp state and that refers
  // to info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace engine::test
