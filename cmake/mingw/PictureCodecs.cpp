// JUCE's PNG and JPEG formats, on the Windows Imaging Component.

#include <juce_graphics/juce_graphics.h>

#include <shlwapi.h>
#include <wincodec.h>
#include <wrl/client.h>

namespace
{

using Microsoft::WRL::ComPtr;

// Keeps the byte counts below within a UINT: at 4 bytes a pixel, a row takes at most 65536 bytes
// and a whole picture 65536 * 16384 = 2^30.
constexpr UINT longestSide = 16384;

/** Works on whatever thread the host calls from, whether or not that has started COM. */
class Imaging
{
public:
    // Succeeds also if the thread has already started COM in the same mode, and each success needs
    // its own CoUninitialize. It fails if the thread runs COM in the other mode; COM can then
    // still be used, but is not this object's to end.
    Imaging() : startedCom(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
    {
        // If this fails, the factory stays null, which decode and encode check before they use it.
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         IID_PPV_ARGS(factory.GetAddressOf()));
    }

    ~Imaging()
    {
        // Released by hand, because the member's own destructor would run only after COM has been
        // ended.
        factory.Reset();
        if (startedCom)
            CoUninitialize();
    }

    // Reads the rest of the input into memory and decodes the first frame. Any failure gives a
    // null image.
    juce::Image decode(juce::InputStream& input, REFGUID container) const
    {
        juce::MemoryBlock bytes;
        input.readIntoMemoryBlock(bytes);
        const auto stream = streamOver(bytes);

        ComPtr<IWICBitmapDecoder> decoder;
        ComPtr<IWICBitmapFrameDecode> frame;
        ComPtr<IWICBitmapSource> pixels;
        UINT width = 0, height = 0;
        // Each step needs the one before it, and the chain stops at the first that fails. The
        // pixels are converted to premultiplied BGRA, the layout of JUCE's ARGB images in memory.
        // Empty and oversized pictures are refused before an image is allocated.
        if (!factory || !stream ||
            FAILED(factory->CreateDecoder(container, nullptr, decoder.GetAddressOf())) ||
            FAILED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) ||
            FAILED(decoder->GetFrame(0, frame.GetAddressOf())) ||
            FAILED(
                WICConvertBitmapSource(GUID_WICPixelFormat32bppPBGRA, frame.Get(), pixels.GetAddressOf())) ||
            FAILED(pixels->GetSize(&width, &height)) || std::min(width, height) == 0 ||
            std::max(width, height) > longestSide)
            return {};

        // Not cleared, since CopyPixels fills in every pixel.
        juce::Image image(juce::Image::ARGB, static_cast<int>(width), static_cast<int>(height), false);
        const juce::Image::BitmapData target(image, juce::Image::BitmapData::writeOnly);
        const auto stride = static_cast<UINT>(target.lineStride);
        return SUCCEEDED(pixels->CopyPixels(nullptr, stride, stride * height, target.data)) ? image
                                                                                            : juce::Image();
    }

    // Encodes into memory first and writes to the output only once the whole picture has
    // succeeded, so a failed encoding leaves the output untouched.
    bool encode(const juce::Image& image, juce::OutputStream& output, REFGUID container) const
    {
        // An RGB or single-channel image has fewer bytes per pixel than the format named below, so
        // it is converted first.
        const auto argb = image.convertedToFormat(juce::Image::ARGB);
        const juce::Image::BitmapData source(argb, juce::Image::BitmapData::readOnly);
        const auto height = static_cast<UINT>(source.height), stride = static_cast<UINT>(source.lineStride);
        // Starts empty and grows as the encoder writes.
        const auto stream = streamOver({});

        ComPtr<IWICBitmap> pixels;
        ComPtr<IWICBitmapEncoder> encoder;
        ComPtr<IWICBitmapFrameEncode> frame;
        // SetPixelFormat may replace this with the nearest format that the container offers, as
        // JPEG has no alpha. WriteSource then converts the premultiplied pixels to it.
        WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
        ULARGE_INTEGER size{};
        // The frame must be committed before the encoder, and the size is final only after both.
        if (!factory || !stream ||
            FAILED(factory->CreateBitmapFromMemory(static_cast<UINT>(source.width), height,
                                                   GUID_WICPixelFormat32bppPBGRA, stride, stride * height,
                                                   source.data, pixels.GetAddressOf())) ||
            FAILED(factory->CreateEncoder(container, nullptr, encoder.GetAddressOf())) ||
            FAILED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) ||
            FAILED(encoder->CreateNewFrame(frame.GetAddressOf(), nullptr)) ||
            FAILED(frame->Initialize(nullptr)) || FAILED(frame->SetPixelFormat(&format)) ||
            FAILED(frame->WriteSource(pixels.Get(), nullptr)) || FAILED(frame->Commit()) ||
            FAILED(encoder->Commit()) || FAILED(IStream_Size(stream.Get(), &size)))
            return false;

        juce::MemoryBlock bytes(size.QuadPart);
        // The encoder leaves the stream's position behind what it wrote, so it is rewound before
        // reading.
        return SUCCEEDED(IStream_Reset(stream.Get())) &&
               SUCCEEDED(IStream_Read(stream.Get(), bytes.getData(), size.LowPart)) &&
               output.write(bytes.getData(), bytes.getSize());
    }

private:
    static ComPtr<IStream> streamOver(const juce::MemoryBlock& bytes)
    {
        // SHCreateMemStream copies the bytes, so the block need not outlive the stream. It returns
        // a pointer that already holds a reference, or null; storing it through GetAddressOf takes
        // that reference over, where assigning it would add a second and leak the stream.
        ComPtr<IStream> stream;
        *stream.GetAddressOf() =
            SHCreateMemStream(static_cast<const BYTE*>(bytes.getData()), static_cast<UINT>(bytes.getSize()));
        return stream;
    }

    bool startedCom;
    ComPtr<IWICImagingFactory> factory;
};

// Moves the input on by the signature's length, so it must be rewound before decoding. If the
// input is shorter, the rest of the head stays zero and does not match.
bool startsWith(juce::InputStream& input, std::string_view signature)
{
    std::string head(signature.size(), '\0');
    input.read(head.data(), static_cast<int>(head.size()));
    return head == signature;
}

} // namespace

namespace juce
{

// clang-format off
PNGImageFormat::PNGImageFormat() = default;
PNGImageFormat::~PNGImageFormat() = default;
String PNGImageFormat::getFormatName()                   { return "PNG"; }
bool PNGImageFormat::usesFileExtension(const File& file) { return file.hasFileExtension("png"); }
// The first four of the eight bytes that open a PNG. The hex escape ends at the P, which is no hex
// digit.
bool PNGImageFormat::canUnderstand(InputStream& input)   { return startsWith(input, "\x89PNG"); }
// Each call makes its own Imaging, so COM is started and ended on the same thread.
Image PNGImageFormat::decodeImage(InputStream& input)    { return Imaging().decode(input, GUID_ContainerFormatPng); }

JPEGImageFormat::JPEGImageFormat() : quality(-1.0f) {}
JPEGImageFormat::~JPEGImageFormat() = default;
void JPEGImageFormat::setQuality(float newQuality)        { quality = newQuality; }
String JPEGImageFormat::getFormatName()                   { return "JPEG"; }
bool JPEGImageFormat::usesFileExtension(const File& file) { return file.hasFileExtension("jpeg;jpg"); }
bool JPEGImageFormat::canUnderstand(InputStream& input)   { return startsWith(input, "\xff\xd8\xff"); }
Image JPEGImageFormat::decodeImage(InputStream& input)    { return Imaging().decode(input, GUID_ContainerFormatJpeg); }
// clang-format on

bool PNGImageFormat::writeImageToStream(const Image& image, OutputStream& output)
{
    return Imaging().encode(image, output, GUID_ContainerFormatPng);
}

bool JPEGImageFormat::writeImageToStream(const Image& image, OutputStream& output)
{
    return Imaging().encode(image, output, GUID_ContainerFormatJpeg);
}

} // namespace juce
