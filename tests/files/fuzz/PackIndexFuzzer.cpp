// The JSON text of a pack's "index.json", alone: parsed, and every value in it read as the readers do.

#include "Fuzzing.h"

#include "files/Json.h"

namespace
{

using namespace velvane;

void readAll(const juce::var& value)
{
    value.toString().hashCode();
    value.toString().getHexValue32();
    numberFrom<float>(value);
    numberFrom<int>(value);

    for (const auto& element : elementsOf(value))
        readAll(element);
    if (auto* object = value.getDynamicObject())
        for (const auto& property : object->getProperties())
            readAll(property.value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readAll(parseJson(fuzz::bytesOf(data, size)));
    return 0;
}
