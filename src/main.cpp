/*
 * Hands the command line to run and exits with its status.
 */
#include "lib/run.h"

int main(int argc, char** argv) { return velkor::run({argv, static_cast<std::size_t>(argc)}); }
