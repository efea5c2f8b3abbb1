// Scripts of timed input (--script FILE): commands sorted by frame, or the first bad line named.
#include "FuzzInput.hpp"
#include "platform/Script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace furrow;
    Script script;
    std::string error;
    Script::Parse(FuzzInput::Text(data, size), "fuzz.script", script, error);
    return 0;
}
