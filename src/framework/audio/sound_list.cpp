/*
 * Turns parsed JSON into sound and music records by running the same helper over two lists.
 * ForEachTyped finds the list, resolves each entry's type and passes the usable entries to a
 * lambda, which fills the record and gets its clip through the caller's loader. A problem becomes
 * a warning that names the list or the entry, and reading goes on from there.
 */
#include "framework/audio/sound_list.h"

#include <cmath>

#include "platform/base/log.h"

namespace {

void Warn(std::string_view what, const std::string& message) {
  engine::Log::Warning(std::string(what) + ": " + message);
}

// The result refers either into `file` or to a static empty array, so callers can loop without a
// check but must not keep it longer than `file`.
const engine::Json& ListAt(const engine::Json& file, const char* key, std::string_view what) {
  static const engine::Json kEmpty = engine::Json::array();
  if (!file.is_object() || !file.contains(key)) {
    Warn(what, std::string("no \"") + key + "\" list");
    return kEmpty;
  }
  if (!file[key].is_array()) {
    Warn(what, std::string("\"") + key + "\" is not a list");
    return kEmpty;
  }
  return file[key];
}

// A missing key and a value that is not a string look the same to the caller: both give an empty
// string.
std::string StringAt(const engine::Json& e, const char* key) {
  auto it = e.find(key);
  return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The clip of an entry, or null with a warning; `where` names the entry.
engine::AudioClipPtr ClipOf(const engine::Json& e, const ClipLoader& loadClip, std::string_view what,
                            const std::string& where) {
  std::string path = StringAt(e, "audioClip");
  if (path.empty()) {
    Warn(what, where + " has no audioClip");
    return nullptr;
  }
  engine::AudioClipPtr clip = loadClip(path);
  if (!clip) Warn(what, where + ": clip " + path + " cannot be played");
  return clip;
}

// Calls add(entry, type, where) for each entry of the list under `key` whose `typeKey` names a
// known type; the others are skipped with a warning.
template <class Type, class Add>
void ForEachTyped(const engine::Json& file, const char* key, const char* typeKey,
                  std::optional<Type> (*parse)(std::string_view), std::string_view what, Add add) {
  const engine::Json& list = ListAt(file, key, what);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::Json& e = list[i];
    std::string where = std::string(key) + "[" + std::to_string(i) + "]";
    // An entry that is not an object is never parsed and gets the same warning as an unknown type.
    // The third sound is reported as sounds[2], since the index counts from 0.
    std::optional<Type> type = e.is_object() ? parse(StringAt(e, typeKey)) : std::nullopt;
    if (!type) {
      Warn(what, where + " has no known " + typeKey + ": skipped");
      continue;
    }
    add(e, *type, where);
  }
}

}  // namespace

SoundList ReadSoundList(const engine::Json& file, const ClipLoader& loadClip, std::string_view what) {
  SoundList out;
  ForEachTyped(file, "sounds", "soundType", &ParseSoundType, what,
               [&](const engine::Json& e, SoundType type, const std::string& where) {
                 AudioSound s;
                 s.soundType = type;
                 s.soundName = StringAt(e, "soundName");
                 // A null clip does not drop the entry: it is still added below, so users of the
                 // list must test audioClip.
                 s.audioClip = ClipOf(e, loadClip, what, where);
                 if (auto d = e.find("duration"); d != e.end()) {
                   // The type is tested before the number is read. Zero passes, while a negative
                   // or non-finite value leaves the duration the record was built with.
                   if (d->is_number() && std::isfinite(d->get<double>()) && d->get<double>() >= 0)
                     s.duration = d->get<float>();
                   else Warn(what, where + " duration is not a time in seconds: 0.1 s kept");
                 }
                 out.sounds.push_back(std::move(s));
               });
  ForEachTyped(file, "music", "musicType", &ParseMusicType, what,
               [&](const engine::Json& e, MusicType type, const std::string& where) {
                 out.music.push_back({StringAt(e, "musicName"), type, ClipOf(e, loadClip, what, where)});
               });
  return out;
}
