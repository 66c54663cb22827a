# Shortcuts over CMake. The programs and the tests build apart, so `make run` needs no GoogleTest.
RUN_DIR = build/run
TEST_DIR = build/test
CMAKE_ARGS =
JOBS = $(shell nproc)

.PHONY: run test bench programs

run: programs
	@$(RUN_DIR)/bin/menu.exe

test:
	@scripts/need-googletest
	cmake -S . -B $(TEST_DIR) $(CMAKE_ARGS)
	cmake --build $(TEST_DIR) --parallel $(JOBS) -- --no-print-directory
	ctest --test-dir $(TEST_DIR) --parallel $(JOBS) --output-on-failure --no-tests=error

bench: programs
	@cmake --build $(RUN_DIR) --target bench >$(RUN_DIR)/log
	@$(RUN_DIR)/bench/bench

# Silent unless it fails, and it leaves standard input to the menu.
programs:
	@mkdir -p $(RUN_DIR)
	@{ cmake -S . -B $(RUN_DIR) -DBUILD_TESTING=OFF && \
	   cmake --build $(RUN_DIR) --parallel $(JOBS); } </dev/null >$(RUN_DIR)/log 2>&1 || \
	 { cat $(RUN_DIR)/log >&2; exit 1; }
