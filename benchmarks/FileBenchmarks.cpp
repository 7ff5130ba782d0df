#include "Bench.h"
#include "files/FileReading.h"
#include "files/Json.h"
#include "support/JsonDocuments.h"

#include <functional>

namespace velvane::bench
{
namespace
{

/** As many parts as fit in an array that is the largest document read. */
std::string arrayOf(const std::function<std::string()>& part)
{
    std::string text = "[";
    while (text.size() + part().size() + 2 <= maxFileBytes::json)
        text.append(text.size() > 1 ? "," : "").append(part());
    text.append(maxFileBytes::json - 1 - text.size(), ' ').push_back(']');
    return text;
}

/** An array of objects of as many names as are allowed, in time against an array of numbers as long. JUCE
    keeps the names in one sorted table, and an object looks through all its members before it takes
    another. */
void jsonOfManyNames(benchmark::State& state)
{
    const auto numbers = arrayOf([] { return "0"; }),
               objects = arrayOf([] { return test::objectOf(0, 256); });
    const auto parse = [](const std::string& text)
    { return secondsOf([&] { benchmark::DoNotOptimize(parseJson(std::as_bytes(std::span(text)))); }); };

    double numbersSeconds = 0.0, objectsSeconds = 0.0;
    for (auto _ : state)
    {
        numbersSeconds += parse(numbers);
        objectsSeconds += parse(objects);
    }
    state.counters["x numbers"] = objectsSeconds / numbersSeconds;
}

BENCHMARK(jsonOfManyNames)
    ->Name("reading/JSON of as many names as allowed")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velvane::bench
