#include "files/DecodeImage.h"

#include <cstdio> // jpeglib.h wants FILE declared before it
#include <jpeglib.h>

#include <csetjmp>

namespace velvane
{
namespace
{

// libjpeg reports damage by calling error_exit, which must not return: here it jumps back to the last
// setjmp. So each function below that calls libjpeg sets its own and owns nothing that would need
// destroying; what must outlive a jump lives in the caller.

struct JpegReader
{
    JpegReader()
    {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = stop;
        errors.output_message = [](j_common_ptr) {};
        progress.progress_monitor = limitScans;
        info.client_data = this;
    }

    ~JpegReader() { jpeg_destroy_decompress(&info); }

    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    [[noreturn]] static void stop(j_common_ptr info)
    {
        std::longjmp(static_cast<JpegReader*>(info->client_data)->jump, 1);
    }

    /** A progressive file of thousands of scans could keep the decoder busy for minutes. */
    static void limitScans(j_common_ptr info)
    {
        constexpr int maxScans = 500;
        if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > maxScans)
            stop(info);
    }

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
};

bool readHead(JpegReader& reader, ByteView file)
{
    j_decompress_ptr info = &reader.info;
    if (setjmp(reader.jump))
        return false;

    jpeg_create_decompress(info);
    info->client_data = &reader;
    info->progress = &reader.progress;
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(info, TRUE);
    jpeg_calc_output_dimensions(info);
    return true;
}

/** A warning leaves every pixel set: what a file that ends early lacks is filled out in grey. */
bool readRows(JpegReader& reader, const juce::Image::BitmapData& pixels)
{
    j_decompress_ptr info = &reader.info;
    if (setjmp(reader.jump))
        return false;

    info->out_color_space = pixels.pixelStride == 3 ? JCS_EXT_BGR : JCS_EXT_BGRX;
    jpeg_start_decompress(info);
    while (info->output_scanline < info->output_height)
    {
        JSAMPROW row = pixels.getLinePointer(static_cast<int>(info->output_scanline));
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

} // namespace

juce::Image decodeJpeg(ByteView file)
{
    JpegReader reader;
    if (!readHead(reader, file) || reader.info.output_width > maxPictureSide ||
        reader.info.output_height > maxPictureSide)
        return {};

    juce::Image image(juce::Image::RGB, static_cast<int>(reader.info.output_width),
                      static_cast<int>(reader.info.output_height), false);
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::writeOnly);
    return readRows(reader, pixels) ? image : juce::Image();
}

} // namespace velvane
