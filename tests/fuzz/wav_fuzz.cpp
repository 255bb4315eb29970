// A WAV file, as a slot's embedded sample and as an imported file of either channel.

#include "document/wav.h"
#include "fuzz_input.h"

namespace kuv::fuzz {
namespace {

void CheckImport(ByteSpan file, WavChannel channel) {
    const auto parsed = ParseWav(file, channel);
    if (parsed) {
        Require(!parsed->samples.empty(), "an imported file has a frame");
        // A frame takes up at least one byte of the file, so a higher count could not have come
        // from its data.
        Require(parsed->samples.size() <= file.size(), "no frame is made up");
    }
}

}  // namespace
}  // namespace kuv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuv;
    const ByteSpan file{data, size};
    if (const auto embedded = DecodeEmbeddedWav(file)) {
        // The samples are compared without a tolerance, so whatever DecodeEmbeddedWav gives must
        // pass through EncodeWav16 unrounded.
        const Bytes written = EncodeWav16(embedded->samples, embedded->sampleRate);
        const auto again = DecodeEmbeddedWav(written);
        fuzz::Require(again && again->samples == embedded->samples &&
                          again->sampleRate == embedded->sampleRate,
                      "an embedded sample reads back as it was written");
    }
    // Both channels are asked for whatever the file holds, even if it was refused as an embedded
    // sample.
    fuzz::CheckImport(file, WavChannel::Left);
    fuzz::CheckImport(file, WavChannel::Right);
    return 0;
}
