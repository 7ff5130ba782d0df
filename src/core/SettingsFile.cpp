/*
 * Opens one compressed settings file per product under the user's root folder, and lets a change
 * wait three seconds before it is saved.
 */
#include "core/SettingsFile.h"

#include "core/AppDataFolders.h"

namespace velvane
{
namespace
{

constexpr const char* suffix = ".settings";

juce::PropertiesFile::Options optionsFor(const juce::String& product, const juce::String& maker)
{
    juce::PropertiesFile::Options options;
    options.applicationName = product;
    options.filenameSuffix = suffix;
    options.folderName = maker;
    options.osxLibrarySubFolder = "Application Support";
    options.millisecondsBeforeSaving = 3000;
    options.storageFormat = juce::PropertiesFile::storeAsCompressedBinary;
    return options;
}

} // namespace

// The path is passed outright, so the names in the options do not decide where the file lies.
SettingsFile::SettingsFile(const juce::String& product, const juce::String& maker)
    : file(AppDataFolders(product).userRoot.getChildFile(product + suffix), optionsFor(product, maker))
{
}

} // namespace velvane
