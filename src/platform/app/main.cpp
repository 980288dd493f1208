/*
 * Hands the command line to RunApp() and returns its exit code.
 */
#include "platform/app/App.h"

int main(int argc, char** argv) { return platform::RunApp(argc, argv); }
