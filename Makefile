# Thin wrappers; the scripts hold the logic.
.PHONY: deps build run demo test bench fuzz package windows clean

deps:
	@scripts/install-deps

build: deps
	@scripts/build

# The viewer on the demo collection, or on an ord server with ORD=http://host:port.
run: build
	@ORD="$(ORD)" scripts/run-app

demo: run

# Installs and builds what the tests need itself, timing each step.
test:
	@scripts/run-tests

bench: build
	@scripts/run-bench

package: deps
	@scripts/package

fuzz: deps
	@scripts/run-fuzz

windows: deps
	@scripts/windows-build
	@scripts/run-windows-tests

clean:
	rm -rf build dist
