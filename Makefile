# make run      build the two programs alone (and the sample lesson), then start the
#               trainer in this terminal, in run/ with a copy of the sample lesson
# make test     build everything with warnings as errors, then run every test through ctest
# make build    only build everything (the program, the tests, the benchmarks)
# make bench    build, then run the benchmarks
# make package  only the Debian package, in build-package/ (checked by scripts/check-package.sh)
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
# The trainer's folder for make run: the sample lesson is copied in once and
# never replaced, so what is learnt there stays.
RUN_DIR ?= run

.PHONY: build run test bench package
.DEFAULT_GOAL := build

# A build folder made by make run has no tests; make test turns them on.
run:
	@scripts/install-deps.sh run
	@cmake -S . -B $(BUILD) -G Ninja $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF) \
	  $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target vokabeltrainer vo2 bitmap_prolog sample_lesson_file translations
	@mkdir -p $(RUN_DIR)
	@find $(RUN_DIR) -maxdepth 1 -iname ALLTAG.VO2 | grep -q . || cp -n $(BUILD)/ALLTAG.VO2 $(RUN_DIR)/
	@cd $(RUN_DIR) && $(abspath $(BUILD))/vokabeltrainer $(ARGS)

build:
	@scripts/install-deps.sh test
	@cmake -S . -B $(BUILD) -G Ninja -DBUILD_TESTING=ON -DVT_WERROR=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Built without tests, installed to /usr, stripped, with Debian's hardening
# flags (dpkg-buildflags). Its file times are the date of the newest release
# in CHANGELOG.md (unless SOURCE_DATE_EPOCH is set), so the same source makes
# the same .deb.
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package: export SOURCE_DATE_EPOCH ?= $(shell date -u -d "$$(sed -n 's/^\#\# [^ ]* (\(.*\))$$/\1/p' CHANGELOG.md | head -1)" +%s)
package:
	@scripts/install-deps.sh package
	@cmake -S . -B build-package -G Ninja -DBUILD_TESTING=OFF -DVT_WERROR=ON \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
	  "-DCMAKE_CXX_FLAGS=$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$$(dpkg-buildflags --get LDFLAGS)" >/dev/null
	@cmake --build build-package -j $(JOBS)
	@cd build-package && cpack -G DEB
