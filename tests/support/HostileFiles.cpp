/*
 * Loads kept input files, guards a piece of work with a time limit, and fills a scratch data
 * folder with entries that a careless reader would never finish reading. A FIFO blocks whoever
 * opens it to read until a writer comes, and /dev/zero has no end. finishesWithin turns such a
 * hang into a failed run.
 */
#include "support/HostileFiles.h"

#include "support/Fixtures.h"
#include "support/Pictures.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <thread>

#if !JUCE_WINDOWS
#include <sys/stat.h>
#endif

namespace velvane::test
{

std::vector<juce::MemoryBlock> reproducers(const juce::String& folder)
{
    auto files = juce::File(VELVANE_FIXTURES_DIR)
                     .getChildFile("reproducers")
                     .getChildFile(folder)
                     .findChildFiles(juce::File::findFiles, false);
    // An empty list would let a test that loops over the files pass without checking anything.
    if (files.isEmpty())
        throw std::runtime_error("No reproducers in " + folder.toStdString());

    // The order in which a folder is listed depends on the file system; sorting makes it the same
    // on every run.
    files.sort();
    std::vector<juce::MemoryBlock> contents;
    for (const auto& file : files)
        file.loadFileAsData(contents.emplace_back());
    return contents;
}

// The work runs on the calling thread, while the second thread only waits for it.
void finishesWithin(std::chrono::seconds limit, const std::function<void()>& work)
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;

    std::thread watchdog(
        [&]
        {
            std::unique_lock lock(mutex);
            // The predicate covers work that ends before the watchdog begins to wait, and spurious
            // wake-ups.
            if (!finished.wait_for(lock, limit, [&] { return done; }))
            {
                std::fprintf(stderr, "Still not done after %lld s\n", static_cast<long long>(limit.count()));
                // Stuck work cannot be cancelled from here, so the process ends at once, without
                // running destructors.
                std::_Exit(EXIT_FAILURE);
            }
        });

    work();
    {
        const std::scoped_lock lock(mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
}

#if !JUCE_WINDOWS

namespace
{

void makeFifo(const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    if (::mkfifo(file.getFullPathName().toRawUTF8(), 0644) != 0)
        throw std::runtime_error("Cannot make the FIFO " + file.getFullPathName().toStdString());
}

// A relative target counts from the folder that holds the link, not from the data folder or the
// working directory.
void makeLink(const juce::File& link, const juce::String& target)
{
    link.getParentDirectory().createDirectory();
    if (!juce::File::createSymbolicLink(link, target, true))
        throw std::runtime_error("Cannot make the link " + link.getFullPathName().toStdString());
}

} // namespace

void layOutHostileFiles(const ScratchDataFolder& data)
{
    const juce::String zero = "/dev/zero";

    data.write("Pianos/0 good.pno", packOf("Good"));
    data.write("User Presets/Good.velvanepreset", presetFileOf());

    makeFifo(data.file("Pianos/fifo.pno"));
    makeLink(data.file("Pianos/zero.pno"), zero);
    makeFifo(data.file("User Presets/fifo.velvanepreset"));
    makeLink(data.file("User Presets/zero.velvanepreset"), zero);
    makeFifo(data.file("appdata/EPNoteOn.instr"));
    makeLink(data.file("appdata/EPNoteoff.instr"), zero);
    makeLink(data.file("appdata/Assets.mva"), zero);
    makeFifo(data.file("Velvane.settings"));

    for (const auto& [title, linkModel] : {std::pair{"Fifo", false}, {"Zero", true}})
    {
        const auto pack = "Pianos/" + juce::String(title) + " model/";
        data.writeText(pack + "index.json",
                       R"({"Global": {"title": ")" + juce::String(title) + R"(", "piano": "model.bin"}})");
        if (linkModel)
            makeLink(data.file(pack + "model.bin"), zero);
        else
            makeFifo(data.file(pack + "model.bin"));
    }

    // From Pianos/Linked, "../../outside" climbs to the data folder, so these two files lie within
    // the scratch folder but outside the pack.
    data.write("outside/model.bin", writeModelBlob({}));
    data.write("outside/title.png", pngOf(plainPicture(2, 2, {})));
    data.writeText("Pianos/Linked/index.json", R"({"Global": {"title": "Linked", "piano": "model.bin",
                                                   "imageTitle": "sub/title.png", "imageMenu": "menu.png"}})");
    data.write("Pianos/Linked/art/menu.png", pngOf(plainPicture(3, 3, {})));
    makeLink(data.file("Pianos/Linked/menu.png"), "art/menu.png");
    makeLink(data.file("Pianos/Linked/model.bin"), "../../outside/model.bin");
    makeLink(data.file("Pianos/Linked/sub"), "../../outside");
}

#endif

} // namespace velvane::test
