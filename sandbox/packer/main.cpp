/*
 * Runs the packer from the command line, and exits with 2 for wrong usage and 1 for a thrown or
 * logged error.
 */
#include <cstdio>

#include "sandbox/packer/packer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("Usage: dravik_packer CONTENT_FOLDER OUTPUT_FOLDER\n", stderr);
    return 2;
  }
  try {
    dravik::sandbox::Pack(argv[1], argv[2]);
    return dravik::HostLog::ErrorCount() == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
