// A sequencer document of any version: read, and compiled as the engine would be given it. Once
// written, it must read back to the same text and play the same. (The first write may lose what
// plays no part, such as a notes lane's lists that hold one note each.)

#include "document/compile.h"
#include "document/sequencer_reader.h"
#include "document/sequencer_writer.h"
#include "fuzz_input.h"

namespace kuv::fuzz {
namespace {

bool SamePlay(const SequencerDocument& a, const SequencerDocument& b) {
    const CompiledScenes first = CompileDocument(a);
    const CompiledScenes second = CompileDocument(b);
    return first.records == second.records && first.resolution == second.resolution &&
           first.scene == second.scene && CompileLiveRecord(a) == CompileLiveRecord(b);
}

}  // namespace
}  // namespace kuv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuv;
    SequencerDocument document;
    if (SequencerDocumentFromText(fuzz::InputText(data, size), document) != ReadResult::Ok) {
        return 0;
    }
    const std::string text = SequencerDocumentToText(document);
    SequencerDocument again;
    fuzz::Require(SequencerDocumentFromText(text, again) == ReadResult::Ok,
                  "a written sequencer document can be read");
    fuzz::Require(SequencerDocumentToText(again) == text,
                  "a sequencer document reads back to the text that it was written as");
    fuzz::Require(fuzz::SamePlay(document, again), "a sequencer document plays as it was written");
    return 0;
}
