/*
 * Looks up compiled-in bytes by name; the span version builds on the pointer version.
 */
#include "resources/EmbeddedResources.h"

#include <EmbeddedBlocks.h>

namespace velvane
{

const void* findEmbeddedResource(const char* name, int* sizeOut)
{
    int size = 0;
    const char* bytes = EmbeddedBlocks::getNamedResource(name, size);
    // A caller that needs only the address may pass null for the size.
    if (sizeOut != nullptr)
        *sizeOut = size;
    return bytes;
}

ResourceBytes findEmbeddedResource(const char* name)
{
    int size = 0;
    const void* bytes = findEmbeddedResource(name, &size);
    return {static_cast<const std::byte*>(bytes), static_cast<size_t>(size)};
}

} // namespace velvane
