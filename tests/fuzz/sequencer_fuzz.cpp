// A sequencer document of any version: read, compiled as the engine would be given it, and the
// promise that what was read is written and read back unchanged.

#include "document/compile.h"
#include "document/sequencer_reader.h"
#include "document/sequencer_writer.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuv;
    SequencerDocument document;
    if (SequencerDocumentFromText(fuzz::InputText(data, size), document) != ReadResult::Ok) {
        return 0;
    }
    (void)CompileDocument(document);
    (void)CompileLiveRecord(document);

    SequencerDocument again;
    fuzz::Require(
        SequencerDocumentFromText(SequencerDocumentToText(document), again) == ReadResult::Ok,
        "a written sequencer document can be read");
    fuzz::Require(again == document, "a sequencer document reads back as it was written");
    return 0;
}
