/*
 * Decodes, cuts and encodes pictures with the Windows Imaging Component. Each public conversion
 * makes its own factory, so COM must be initialised on the calling thread. Both ways of making a
 * PNG end in encode_png: cropped_png feeds it a clipped view of a decoded frame, png_of_pixels a
 * bitmap made from memory. WIC calls are chained through one HRESULT, so that the first failure
 * skips the remaining steps and its code ends up in the returned Error.
 */
#include "win32/png_picture.h"

#include <shlwapi.h>
#include <wincodec.h>

#include <string>

#include "portable/picture_crop.h"
#include "win32/com_ptr.h"

namespace velkor::win32 {
namespace {

// Builds the message from the step and the code in hex: E_OUTOFMEMORY while decoding gives
// "reading the picture failed (0x8007000E)". The code takes 10 characters and a terminator, which
// fits the 16.
Error failure(const char* what, HRESULT result) {
  char code[16];
  wsprintfA(code, "0x%08lX", static_cast<unsigned long>(result));
  return Error{std::string(what) + " failed (" + code + ")"};
}

ErrorOr<ComPtr<IWICImagingFactory>> imaging_factory() {
  ComPtr<IWICImagingFactory> factory;
  HRESULT result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                    reinterpret_cast<void**>(factory.put()));
  if (FAILED(result)) return failure("WIC", result);
  return factory;
}

ErrorOr<ComPtr<IWICBitmapFrameDecode>> first_frame(IWICImagingFactory* factory, IStream* png) {
  ComPtr<IWICBitmapDecoder> decoder;
  HRESULT result = factory->CreateDecoderFromStream(png, nullptr, WICDecodeMetadataCacheOnLoad, decoder.put());
  ComPtr<IWICBitmapFrameDecode> frame;
  // A PNG holds a single picture, so frame 0 is the whole of it.
  if (SUCCEEDED(result)) result = decoder->GetFrame(0, frame.put());
  if (FAILED(result)) return failure("reading the picture", result);
  return frame;
}

// Copies a whole stream out, whatever its current position. The result is empty when the size
// cannot be asked.
std::vector<unsigned char> bytes_of(IStream* stream) {
  STATSTG status{};
  std::vector<unsigned char> bytes;
  if (FAILED(stream->Stat(&status, STATFLAG_NONAME))) return bytes;
  bytes.resize(static_cast<std::size_t>(status.cbSize.QuadPart));
  LARGE_INTEGER start{};
  // Writing leaves the position at the end, so without the seek nothing would be read.
  stream->Seek(start, STREAM_SEEK_SET, nullptr);
  ULONG read = 0;
  stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
  // Keeps only what was really read, should it be less than the size reported.
  bytes.resize(read);
  return bytes;
}

// Any WIC source as 32-bit BGRA PNG.
ErrorOr<std::vector<unsigned char>> encode_png(IWICImagingFactory* factory, IWICBitmapSource* source) {
  UINT width = 0, height = 0;
  source->GetSize(&width, &height);
  ComPtr<IWICFormatConverter> converter;
  HRESULT result = factory->CreateFormatConverter(converter.put());
  if (SUCCEEDED(result)) {
    // The source may have any pixel format. Converting it first means WriteSource is fed the same
    // BGRA layout that the frame asks for below.
    result = converter->Initialize(source, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom);
  }
  // An empty memory stream that grows as the encoder writes to it.
  ComPtr<IStream> out = ComPtr<IStream>::adopt(stream_of({}));
  if (!out) return Error{"no memory for the picture"};
  ComPtr<IWICBitmapEncoder> encoder;
  if (SUCCEEDED(result)) result = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put());
  if (SUCCEEDED(result)) result = encoder->Initialize(out.get(), WICBitmapEncoderNoCache);
  ComPtr<IWICBitmapFrameEncode> frame;
  if (SUCCEEDED(result)) result = encoder->CreateNewFrame(frame.put(), nullptr);
  if (SUCCEEDED(result)) result = frame->Initialize(nullptr);
  if (SUCCEEDED(result)) result = frame->SetSize(width, height);
  // SetPixelFormat may write back a different format that the encoder prefers, so it needs a
  // variable rather than the constant.
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
  if (SUCCEEDED(result)) result = frame->SetPixelFormat(&format);
  if (SUCCEEDED(result)) result = frame->WriteSource(converter.get(), nullptr);
  // The frame has to be committed before its encoder; the stream holds the complete PNG only after
  // both.
  if (SUCCEEDED(result)) result = frame->Commit();
  if (SUCCEEDED(result)) result = encoder->Commit();
  if (FAILED(result)) return failure("writing the picture", result);
  return bytes_of(out.get());
}

}  // namespace

ErrorOr<std::vector<unsigned char>> cropped_png(IStream* captured, StageRect area, double scale) {
  auto factory = imaging_factory();
  if (!factory) return factory.error();
  LARGE_INTEGER start{};
  // The stream may still stand at the end from being written, and the decoder reads from the
  // current position.
  captured->Seek(start, STREAM_SEEK_SET, nullptr);
  auto frame = first_frame(factory.value().get(), captured);
  if (!frame) return frame.error();
  UINT width = 0, height = 0;
  frame.value()->GetSize(&width, &height);
  // The crop is worked out against the decoded picture's real size. An empty result means that
  // nothing of the area can be cut.
  auto crop = picture_crop(area, scale, static_cast<int>(width), static_cast<int>(height));
  if (!crop) return Error{"the rectangle lies outside the view"};
  ComPtr<IWICBitmapClipper> clipper;
  WICRect rect{crop->left, crop->top, crop->width, crop->height};
  HRESULT result = factory.value()->CreateBitmapClipper(clipper.put());
  // The clipper copies no pixels itself; it passes on its part of the frame when encode_png reads
  // from it.
  if (SUCCEEDED(result)) result = clipper->Initialize(frame.value().get(), &rect);
  if (FAILED(result)) return failure("cutting the picture", result);
  return encode_png(factory.value().get(), clipper.get());
}

ErrorOr<std::vector<unsigned char>> png_of_pixels(std::span<const std::uint32_t> bgra, int width, int height) {
  auto factory = imaging_factory();
  if (!factory) return factory.error();
  ComPtr<IWICBitmap> bitmap;
  // Rows follow each other without padding, so the stride is width * 4: 100 pixels make 400 bytes.
  // `bgra` must hold width * height pixels. WIC takes a non-const pointer although it only copies
  // from the buffer, hence the const_cast.
  HRESULT result = factory.value()->CreateBitmapFromMemory(
      static_cast<UINT>(width), static_cast<UINT>(height), GUID_WICPixelFormat32bppBGRA, static_cast<UINT>(width) * 4,
      static_cast<UINT>(bgra.size_bytes()), reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(bgra.data())),
      bitmap.put());
  if (FAILED(result)) return failure("making the picture", result);
  return encode_png(factory.value().get(), bitmap.get());
}

ErrorOr<Pixels> pixels_of_png(std::span<const unsigned char> png) {
  auto factory = imaging_factory();
  if (!factory) return factory.error();
  ComPtr<IStream> stream = ComPtr<IStream>::adopt(stream_of(png));
  auto frame = first_frame(factory.value().get(), stream.get());
  if (!frame) return frame.error();
  UINT width = 0, height = 0;
  frame.value()->GetSize(&width, &height);
  ComPtr<IWICFormatConverter> converter;
  HRESULT result = factory.value()->CreateFormatConverter(converter.put());
  if (SUCCEEDED(result)) {
    result = converter->Initialize(frame.value().get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr,
                                   0, WICBitmapPaletteTypeCustom);
  }
  // One 32-bit value per pixel: 100 by 50 gives 5000 values, read below with a stride of 400 into
  // 20000 bytes. The size_t cast makes the product use the wider type before it can wrap in 32
  // bits.
  Pixels pixels{static_cast<int>(width), static_cast<int>(height),
                std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  if (SUCCEEDED(result)) {
    result = converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.bgra.size() * 4),
                                   reinterpret_cast<BYTE*>(pixels.bgra.data()));
  }
  if (FAILED(result)) return failure("reading the picture", result);
  return pixels;
}

// The caller owns the returned reference, which is why callers adopt it instead of retaining it.
// The result is null when memory runs out.
IStream* stream_of(std::span<const unsigned char> bytes) {
  return SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
}

}  // namespace velkor::win32
