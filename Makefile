# Two commands: `make play` opens the game, `make test` builds with sanitizers and runs every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The scene the window opens (e.g. PLAY_SCENE=CatShowcase); empty boots the game from its loading scene.
PLAY_SCENE ?=

# The browser build: where `make web-serve` listens (HOST=0.0.0.0 to reach it from a phone).
WEB_JOBS ?= 6
HOST ?= 127.0.0.1
PORT ?= 8080
# A certificate and its key (PEM) make web-serve serve HTTPS, for a phone on the network.
CERT ?=
KEY ?=

.PHONY: play test deps bench clean web web-serve test-web

deps:
	@sh scripts/install-deps.sh

play: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target purrloft
	@if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  echo "No display found: try the headless game, e.g. echo dump | ./build/release/purrloft --headless --script -"; \
	else ./build/release/purrloft $(if $(PLAY_SCENE),--scene $(PLAY_SCENE)); fi

test: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target bench_frame_bench bench_render_bench bench_home_bench bench_town_bench bench_jumping_bench bench_dentist_bench bench_store_bench
	@./build/release/bench/bench_frame_bench
	@./build/release/bench/bench_render_bench
	@./build/release/bench/bench_home_bench
	@./build/release/bench/bench_town_bench
	@./build/release/bench/bench_jumping_bench
	@./build/release/bench/bench_dentist_bench
	@./build/release/bench/bench_store_bench

web:
	@sh scripts/web/build.sh $(WEB_JOBS)

# A busy port is said so: pick another with PORT=8081.
web-serve: web
	@node scripts/web/serve.mjs build/web/site $(PORT) $(HOST) $(CERT) $(KEY)

# The web build in headless Chromium: the page, the driver, touch, saves across reloads, its
# size and speed on a phone-like link, offline play, two tabs, and the pages that say what is wrong.
test-web: web
	@node tests/web/smoke.mjs build/web/site

clean:
	rm -rf build
