# Two commands: `make play` opens the game, `make test` builds with sanitizers and runs every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The scene the window opens; empty boots the game from its loading scene.
PLAY_SCENE ?= CatShowcase

.PHONY: play test deps bench clean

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
	@cmake --build --preset release -j $(JOBS) --target bench_frame_bench bench_render_bench bench_store_bench
	@./build/release/bench/bench_frame_bench
	@./build/release/bench/bench_render_bench
	@./build/release/bench/bench_store_bench

clean:
	rm -rf build
