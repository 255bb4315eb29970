#include "plugin/state_chunk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "document/apply_state.h"
#include "document/make_engine_hooks.h"
#include "document/played_settings.h"
#include "engine/audio_engine.h"
#include "plugin/chunk_fields.h"
#include "plugin/finished_takes.h"

namespace kuv {
namespace {

constexpr std::string_view kProcessorMagic = "PSVK";
constexpr std::uint32_t kProcessorVersion = 2;
constexpr std::string_view kSequencerMagic = "1SVK";
constexpr std::uint32_t kSequencerVersion = 1;
constexpr std::size_t kWordBytes = sizeof(std::uint32_t);

Bytes BeginChunk(std::string_view magic, std::uint32_t version) {
    Bytes chunk{magic.begin(), magic.end()};
    AppendWord(chunk, version);
    return chunk;
}

Bytes WriteSequencerState(const SequencerState& state) {
    Bytes chunk = BeginChunk(kSequencerMagic, kSequencerVersion);
    for (const std::int32_t offsetMs : state.trackOffsetsMs) {
        AppendLittleEndian<std::int32_t>(chunk, offsetMs);
    }
    AppendWord(chunk, state.liveRecord.size());
    for (const std::uint32_t word : state.liveRecord) {
        AppendWord(chunk, word);
    }
    AppendCounted(chunk, state.bytes);
    return chunk;
}

std::optional<SequencerState> ReadSequencerState(ByteSpan chunk) {
    ChunkReader reader{chunk};
    if (!reader.TakeMagic(kSequencerMagic) || reader.TakeWord().value_or(0) == 0) {
        return std::nullopt;
    }
    const auto offsets = reader.Take(kMaxTracks * kWordBytes);
    const auto record = reader.TakeCounted(kWordBytes);
    const auto bytes = reader.TakeCounted();
    if (!offsets || !record || !bytes) {
        return std::nullopt;
    }
    SequencerState state{.bytes = {bytes->begin(), bytes->end()}};
    for (int track = 0; track < kMaxTracks; ++track) {
        state.trackOffsetsMs[track] = ReadLittleEndian<std::int32_t>(*offsets, track * kWordBytes);
    }
    for (std::size_t offset = 0; offset < record->size(); offset += kWordBytes) {
        state.liveRecord.push_back(ReadLittleEndian<std::uint32_t>(*record, offset));
    }
    return state;
}

/// True when the chunk also gave the engine a live pattern.
bool RestoreSequencerState(SequencerCore& sequencer, ByteSpan chunk) {
    auto state = ReadSequencerState(chunk);
    return state && sequencer.RestoreState(std::move(*state));
}

void RestoreEditorSize(AudioEngine& engine, ChunkReader& reader) {
    const std::uint32_t width = reader.TakeWord().value_or(0);
    const std::uint32_t height = reader.TakeWord().value_or(0);
    if (width != 0 && height != 0) {
        engine.EditorWidth = width;
        engine.EditorHeight = height;
    }
}

std::uint32_t WholePixels(double size) {
    constexpr double kLargest = std::numeric_limits<std::uint32_t>::max();
    return size > 0 ? static_cast<std::uint32_t>(std::min(std::round(size), kLargest)) : 0;
}

/// With the document mutex held. True when the provider gave a text.
bool TakeProvidedDocument(AudioEngine& engine) {
    const DocumentSource& provider = engine.DocumentProvider;
    if (!provider.context || !provider.size || !provider.copy) {
        return false;
    }
    // The provider's text holds what its reader of the engine's reports had read before it was
    // built, and maybe less than came since, as when a closing editor hands back the text that it
    // built a while ago, or a busy one the text of its last finished edit.
    engine.ProvidedTextRead = engine.Changes.ReadSoFar();
    engine.ProvidedLiveRecord.reset();
    const std::int32_t size = provider.size(provider.context);
    if (size < 1) {
        return false;
    }
    // Built beside the stored text, which a provider that fails must not destroy.
    Bytes text(size);
    const std::int32_t copied = provider.copy(provider.context, text.data(), size);
    if (copied < 1) {
        return false;
    }
    text.resize(std::min(copied, size));
    engine.DocumentBlob = std::move(text);
    // What came later, as a learned controller that moved or a scene that launched on the beat
    // since the editor's last tick, goes into this text as into a stored one; the next save takes
    // it up again into its own provider's text, which may still lack it.
    engine.Changes.SettleAt(engine.ProvidedTextRead);
    TakeUpSettingChanges(engine);
    return true;
}

/// With the document mutex held. The open editor's text holds what it has heard of the engine's
/// changes and the takes it has collected; without one, the stored text takes them up itself.
/// Either way, a take that the Recordings folder did not take before is tried again.
void RefreshDocument(AudioEngine& engine) {
    if (!TakeProvidedDocument(engine)) {
        TakeUpSettingChanges(engine);
    }
    KeepFinishedTakes(engine, TakeKeeping::InFolderAndSong);
}

/// With the document mutex held, before anything of the restored song reaches the engine. The
/// generation moves, so that an editor which has not yet read the restored text cannot write its
/// own over it, and from now on hands the engine nothing of the song that it holds; the song's
/// takes and the launches queued meanwhile, which carry the replaced song's scenes, are left
/// behind, and so is what an editor compiles from the song replaced. The number of the song.
std::uint64_t BeginRestoredSong(AudioEngine& engine) {
    std::uint64_t song = 0;
    {
        const std::scoped_lock handingOver{engine.HandOverMutex};
        song = ++engine.StateGeneration;
        engine.Sampler.BeginSong(song);
    }
    engine.Sequencer.DropLaunches();
    return song;
}

/// With the document mutex held. What the engine changed before belongs to the text replaced, and
/// so does what the launches dropped made current: the values that automation and learned
/// controllers set for it do not outlast the restored settings.
void StoreDocument(AudioEngine& engine, ByteSpan text) {
    engine.DocumentBlob.assign(text.begin(), text.end());
    engine.NoteStateRestored();
    engine.Sampler.ForgetValuesNotedUpTo(engine.Changes.Settle());
}

/// Tells the sampler that the restore has handed over all that it will of its song, however it
/// ends.
class SongHandOver {
public:
    SongHandOver(SamplerCore& sampler, std::uint64_t song) : sampler_{sampler}, song_{song} {}
    SongHandOver(const SongHandOver&) = delete;
    SongHandOver& operator=(const SongHandOver&) = delete;
    ~SongHandOver() { sampler_.EndSong(song_); }

private:
    SamplerCore& sampler_;
    std::uint64_t song_;
};

/// Any version is read.
bool TakeProcessorHeader(ChunkReader& reader) noexcept {
    return reader.TakeMagic(kProcessorMagic) && reader.TakeWord();
}

}  // namespace

Bytes WriteProcessorState(AudioEngine& engine) {
    constexpr std::size_t kWordsAfterHeader = 4;
    const std::scoped_lock lock{engine.DocumentMutex};
    RefreshDocument(engine);
    SequencerState sequencer = engine.Sequencer.SaveState();
    if (auto provided = std::exchange(engine.ProvidedLiveRecord, std::nullopt)) {
        sequencer.liveRecord = std::move(*provided);
    }
    const Bytes sequencerChunk = WriteSequencerState(sequencer);

    Bytes chunk = BeginChunk(kProcessorMagic, kProcessorVersion);
    chunk.reserve(chunk.size() + engine.DocumentBlob.size() + sequencerChunk.size() +
                  kWordsAfterHeader * kWordBytes);
    AppendCounted(chunk, engine.DocumentBlob);
    AppendCounted(chunk, sequencerChunk);
    AppendWord(chunk, WholePixels(engine.EditorWidth));
    AppendWord(chunk, WholePixels(engine.EditorHeight));
    return chunk;
}

std::optional<ByteSpan> ReadDocumentText(ByteSpan chunk) noexcept {
    ChunkReader reader{chunk};
    return TakeProcessorHeader(reader) ? reader.TakeCounted() : std::nullopt;
}

void KeepTakeForSong(AudioEngine& engine) {
    const std::scoped_lock lock{engine.DocumentMutex};
    KeepFinishedTakes(engine, TakeKeeping::InFolderAndSong);
}

void ReadProcessorState(AudioEngine& engine, ByteSpan chunk) {
    ChunkReader reader{chunk};
    const auto text = TakeProcessorHeader(reader) ? reader.TakeCounted() : std::nullopt;
    if (!text) {
        return;
    }
    const std::scoped_lock restoring{engine.RestoreMutex};
    // The launches that wait belong to the document being replaced, and so does what they make
    // current until they are dropped.
    engine.Sequencer.DropLaunches();
    const CombinedDocument document{AsText(*text)};
    std::uint64_t song = 0;
    {
        // A save on another thread gets the song being replaced, with its sequencer's state and
        // the editor's size, or this one with its own, never a mixture. What the engine changed so
        // far belongs to the song being replaced, and so does a take that no editor has collected,
        // which is still kept on disk.
        const std::scoped_lock lock{engine.DocumentMutex};
        KeepFinishedTakes(engine, TakeKeeping::InFolderOnly);
        song = BeginRestoredSong(engine);
        const bool hasLivePattern =
            RestoreSequencerState(engine.Sequencer, reader.TakeCounted().value_or(ByteSpan{}));
        RestoreEditorSize(engine, reader);
        LoadSequencerFromStateBlob(engine, document, !hasLivePattern);
        StoreDocument(engine, *text);
    }
    {
        // An editor follows the restored song once all of it is here, and its edits come after.
        const SongHandOver handOver{engine.Sampler, song};
        EngineHooks hooks;
        MakeEngineHooks(hooks, &engine);
        const RestoredSampler restored = RestoreSamplerState(hooks, document, AsText(*text));
        engine.UnreadableSamples = restored.unreadableSamples;
        engine.UnreadableSong = static_cast<std::uint32_t>(restored.fault);
    }
    // And one that ended meanwhile, which belongs to the song replaced.
    const std::scoped_lock lock{engine.DocumentMutex};
    KeepFinishedTakes(engine, TakeKeeping::InFolderOnly);
}

}  // namespace kuv
