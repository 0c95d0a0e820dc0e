#include "lib/run.h"

int main() { return velkor::run(); }
