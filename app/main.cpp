// furrow: the game, in a window or headless for scripted runs.
#include "Runner.hpp"

int main(int argc, char** argv) {
    furrow::Runner runner;
    return runner.Main(std::vector<std::string>(argv + 1, argv + argc));
}
