// Fails naming each #include of the source tree that crosses the layer table's folders the wrong way.
#include <iostream>
#include <string>
#include <vector>

#include "layer_rules.h"

int main(int argc, char** argv) {
  return layers::RunCheck(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
