// The test program's main. The app library also holds the game's main (app/main/main.cpp), and a
// static library's main would otherwise be linked in ahead of GoogleTest's and run the game
// instead of the tests. A main in the test program's own objects always wins.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
