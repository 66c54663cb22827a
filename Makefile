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

# Leaves standard input and output to the menu. A first build is long enough to look hung, so it
# is announced; the mark comes last because menu.exe may exist in a build that was cut short.
programs:
	@test -e $(RUN_DIR)/bin/.built || echo "Compilando os programas pela primeira vez, aguarde..." >&2
	@mkdir -p $(RUN_DIR)
	@{ cmake -S . -B $(RUN_DIR) -DBUILD_TESTING=OFF && \
	   cmake --build $(RUN_DIR) --parallel $(JOBS); } </dev/null >$(RUN_DIR)/log 2>&1 || \
	 { cat $(RUN_DIR)/log >&2; exit 1; }
	@touch $(RUN_DIR)/bin/.built
