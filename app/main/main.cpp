/*
 * Hands the arguments to run_app and returns its exit code.
 */
#include "app/app.hpp"

int main(int argc, char** argv) { return voskari::run_app(argc, argv); }
