#include "ui/editor/kuv_sample_editor_view.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include <vstgui/lib/cfileselector.h>
#include <vstgui/lib/cframe.h>
#include <vstgui/lib/platform/platformfactory.h>

#include "document/utf8.h"
#include "engine/audio_engine.h"
#include "platform/platform.h"
#include "storage/storage_paths.h"
#include "ui/controls/colors.h"
#include "ui/controls/steady_clock.h"
#include "ui/editor/dialog_states.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/text_fields.h"
#include "ui/theme/theme_files.h"

namespace kuv::vst3 {

using namespace Steinberg;

namespace {

constexpr std::uint32_t kTimerIntervalMs = 33;
/// A closing editor builds the text that it hands back without waiting for anything, and a long
/// song takes a while.
constexpr std::chrono::milliseconds kHandBackPatience{2000};

constexpr TickStep kTickSteps[] = {
    TickStep::Theme,          TickStep::EngineState,
    TickStep::Rebuild,        TickStep::Meters,
    TickStep::TopBar,         TickStep::ChannelOverride,
    TickStep::RecordedTakes,  TickStep::MidiInput,
    TickStep::ParamChanges,   TickStep::LearnedController,
    TickStep::Notifications,  TickStep::SceneReport,
    TickStep::LiveModulation, TickStep::PendingLaunches,
    TickStep::Blink,          TickStep::Playheads,
    TickStep::StatusLine,     TickStep::TextFields,
    TickStep::Waveform,       TickStep::SoloIndicator,
    TickStep::FirstTick,
};

ViewRect RectOf(PixelSize size) {
    return {0, 0, size.width, size.height};
}

}  // namespace

KuvSampleEditorViewWin::KuvSampleEditorViewWin(Vst::EditController* owner, AudioEngine* engine)
    : VSTGUIEditor(owner),
      engine_{engine},
      document_{engine_, [this] { return NowMs(); }},
      modes_{*this},
      actions_{ActionContext{engine_, document_, *this, modes_, status_}},
      keys_{*this, MakeKeyTargets()} {
    ResetUiMaxWidthPreference();
    double zoom = scale_.zoom;
    if (engine && engine->EditorWidth > 0 && engine->EditorHeight > 0) {
        zoom = engine->EditorWidth / kDesignWidth;
    }
    // The window opens with the sequencer until the document says otherwise.
    scale_ = scale_.WithZoom(zoom, true);
    rect = RectOf(scale_.WindowSize(true));
}

KuvSampleEditorViewWin::~KuvSampleEditorViewWin() {
    // A host may release an editor that it never removed. The base's idle timer, which attaching
    // started, stops here too: once the last frame has closed, the toolkit can no longer take it
    // off the host's run loop, which would fire it into this freed view.
    if (frame) {
        VSTGUIEditor::removed();
    }
}

// Opening and closing.

bool PLUGIN_API KuvSampleEditorViewWin::open(void* parent, const VSTGUI::PlatformType& type) {
    if (frame) {
        return true;
    }
    auto guard = GuardDocuments();
    uiThread_ = std::this_thread::get_id();
    InitResourcePaths();
    ShareResourcesWithToolkit(ResourcesDirectory());
    actions_.library.themes.ReloadActiveTheme(true);
    InstallPalette();
    scale_ = scale_.WithWidth(rect.getWidth(), document_.useSequencer);

    frame = new VSTGUI::CFrame(VSTGUI::CRect(0, 0, kDesignWidth, kDesignHeightWithSequencer), this);
    if (!OpenFrameInHostWindow(*frame, parent, type, plugFrame, documentGuard_)) {
        frame->forget();
        frame = nullptr;
        return false;
    }
    if (scale_.Factor() != 1.0) {
        frame->setZoom(scale_.Factor());
    }

    // Before the stored song is read: from now on a save leaves a take that ends to this editor,
    // and does not put it into the song that the editor has read already.
    RegisterWithEngine();
    FollowPresetTheme(document_.ApplyEngineState());
    actions_.OnDocumentReplaced();
    actions_.sequencer.launcher.AdoptWaitingLaunch();
    BuildUi();
    frame->registerKeyboardHook(this);
    RefreshAll();

    document_.ResetUndoHistory();
    document_.SendChangedSlotParams(true);
    ApplySequencerVisibility();
    behindOtherView_ = false;
    seenContent_ = document_.CopyTextSource();

    // Every opening asks the host once more for the window that the document calls for.
    firstTickDone_ = false;
    uiTimer_ = VSTGUI::makeOwned<VSTGUI::CVSTGUITimer>(
        [this](VSTGUI::CVSTGUITimer*) { OnUiTimer(); }, kTimerIntervalMs, true);
    return true;
}

void PLUGIN_API KuvSampleEditorViewWin::close() {
    // Asked before the close takes the documents: a save that waits for them meanwhile gets them.
    const bool handsBack = ProviderIsOwn();
    handBack_ = handsBack ? HandBack::Building : HandBack::NoText;
    closing_ = true;
    auto guard = GuardDocuments();
    if (uiTimer_) {
        uiTimer_->stop();
        uiTimer_ = nullptr;
    }
    EndUserActivity(true);
    UnregisterFromEngine(handsBack);
    if (frame) {
        frame->unregisterKeyboardHook(this);
        DestroyUi();
        CloseFrameInHostWindow(*std::exchange(frame, nullptr), documentGuard_);
    }
    rebuildRequested_ = false;
    pendingFile_.reset();
    // The next opening reads the engine's song anew.
    WithdrawPublishedDocuments();
    closing_ = false;
    handBack_ = HandBack::EditorOpen;
    handBackText_.clear();
    behindOtherView_ = false;
    seenContent_.reset();
}

void KuvSampleEditorViewWin::EndUserActivity(bool closing) {
    if (frame) {
        EditorKeys::EndTextEditing(*frame);
    }
    if (closing) {
        actions_.OnClose();
    } else {
        actions_.OnRebuild();
    }
}

bool KuvSampleEditorViewWin::ProviderIsOwn() const {
    AudioEngine* engine = engine_.Engine();
    if (!engine) {
        return false;
    }
    const std::lock_guard lock{engine->DocumentMutex};
    return engine->DocumentProvider.context == this;
}

void KuvSampleEditorViewWin::RegisterWithEngine() {
    if (AudioEngine* engine = engine_.Engine()) {
        // A view that is open already may hold edits that the stored text lacks yet.
        if (KuvSampleEditorViewWin* provider = ProviderView()) {
            provider->StoreTextForFollowers();
        }
        engine->OpenEditors.push_back(this);
        engine->EditorResizeCallback = ResizeCall{this};
    }
    engine_.Call<&EngineHooks::setDocumentProvider>(static_cast<void*>(this), &ExportEditorDocument,
                                                    &CopyExportedDocument);
}

void KuvSampleEditorViewWin::UnregisterFromEngine(bool handsBack) {
    AudioEngine* engine = engine_.Engine();
    if (!engine) {
        return;
    }
    std::erase(engine->OpenEditors, static_cast<void*>(this));
    // A host may open a second editor before it closes the first: leave that one's links alone.
    if (handsBack) {
        // A state restored since the last tick is newer than these documents.
        if (!document_.EngineStateChanged() && !behindOtherView_) {
            // The text handed back holds what automation changed since the last tick as well.
            // Nothing up to here waits for the engine's document, which a save may hold.
            actions_.Tick(TickStep::ParamChanges);
            actions_.sequencer.launcher.HandOverQueuedLaunches();
            handBackText_ = document_.BuildDocumentJson(ThemeId());
            handBackGeneration_ = document_.StateGeneration();
            handBack_ = HandBack::Ready;
            // A restore on another thread may have begun meanwhile: its text is the newer one.
            const bool stored = engine_.Call<&EngineHooks::setStateBlobOfGeneration>(
                reinterpret_cast<const std::uint8_t*>(handBackText_.data()),
                static_cast<std::int32_t>(handBackText_.size()), handBackGeneration_);
            if (!stored) {
                handBack_ = HandBack::NoText;
            }
        } else {
            handBack_ = HandBack::NoText;
        }
        PassProviderOn();
    }
    if (const auto* call = engine->EditorResizeCallback.target<ResizeCall>();
        call && call->editor == this) {
        engine->EditorResizeCallback = nullptr;
    }
}

// Several views of one instance.

std::vector<KuvSampleEditorViewWin*> KuvSampleEditorViewWin::OpenViews() const {
    std::vector<KuvSampleEditorViewWin*> views;
    if (const AudioEngine* engine = engine_.Engine()) {
        for (void* view : engine->OpenEditors) {
            views.push_back(static_cast<KuvSampleEditorViewWin*>(view));
        }
    }
    return views;
}

KuvSampleEditorViewWin* KuvSampleEditorViewWin::ProviderView() const {
    const AudioEngine* engine = engine_.Engine();
    if (!engine) {
        return nullptr;
    }
    // Only the views set the provider, all on this thread, which may read it without the mutex.
    const void* provider = engine->DocumentProvider.context;
    const auto& open = engine->OpenEditors;
    const auto found = std::ranges::find(open, provider);
    return found != open.end() ? static_cast<KuvSampleEditorViewWin*>(*found) : nullptr;
}

void KuvSampleEditorViewWin::NoteOwnChanges() {
    // A view that is behind holds nothing newer than the provider's text until it follows it.
    if (std::this_thread::get_id() != uiThread_ || behindOtherView_ || closing_) {
        return;
    }
    std::vector<KuvSampleEditorViewWin*> views;
    try {
        views = OpenViews();
    } catch (...) {
        // Out of memory, as the guard is let go: the documents stay as the engine's text has them.
        return;
    }
    if (std::ranges::find(views, this) == views.end()) {
        return;
    }
    if (views.size() < 2) {
        // Alone, this view needs no copy of its old documents.
        seenContent_.reset();
    } else {
        // Without a copy to compare with, the documents count as changed, which costs the others
        // a follow and loses nothing.
        try {
            if (seenContent_ && document_.BuildsAsTheseDo(*seenContent_)) {
                return;
            }
            seenContent_ = document_.CopyTextSource();
        } catch (...) {
            seenContent_.reset();
        }
        for (KuvSampleEditorViewWin* view : views) {
            view->behindOtherView_ = view != this;
        }
    }
    // Also a view that was left no provider when it could not follow the one that closed.
    if (ProviderView() != this) {
        engine_.Call<&EngineHooks::setDocumentProvider>(
            static_cast<void*>(this), &ExportEditorDocument, &CopyExportedDocument);
    }
}

void KuvSampleEditorViewWin::FollowOtherViews() {
    if (std::this_thread::get_id() != uiThread_ || closing_ || !behindOtherView_.exchange(false)) {
        return;
    }
    try {
        if (KuvSampleEditorViewWin* provider = ProviderView(); provider && provider != this) {
            provider->StoreTextForFollowers();
        }
        FollowStoredText();
    } catch (...) {
        // Out of memory: the stored text stays the newest, which a save takes.
        behindOtherView_ = true;
    }
}

void KuvSampleEditorViewWin::FollowStoredText() {
    if (document_.EngineStateChanged()) {
        return;
    }
    // Until this view lets go of the documents that it follows, a save on another thread takes
    // the stored text, which is the one followed, rather than this view's older copy.
    WithdrawPublishedDocuments();
    FollowPresetTheme(document_.ApplyEngineState());
    actions_.OnDocumentReplaced();
    RefreshAll();
    // The steps of this history lack what the other view did: undoing them would undo that too.
    document_.ResetUndoHistory();
    ApplySequencerVisibility();
    seenContent_ = document_.CopyTextSource();
}

void KuvSampleEditorViewWin::StoreTextForFollowers() {
    seenContent_ = document_.CopyTextSource();
    if (document_.EngineStateChanged()) {
        return;
    }
    const std::string text = document_.BuildDocumentJson(ThemeId());
    (void)engine_.Call<&EngineHooks::setStateBlobOfGeneration>(
        reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<std::int32_t>(text.size()),
        document_.StateGeneration());
}

void KuvSampleEditorViewWin::PassProviderOn() {
    const std::vector<KuvSampleEditorViewWin*> views = OpenViews();
    if (views.empty()) {
        engine_.Call<&EngineHooks::setDocumentProvider>(nullptr, nullptr, nullptr);
        return;
    }
    // An heir that is behind follows the text handed back as it next takes its documents, before
    // it handles anything; until then it gives a save no text, which so takes the text handed
    // back. Its documents are not taken here, since the host's event may hold them already.
    KuvSampleEditorViewWin& heir = *views.back();
    engine_.Call<&EngineHooks::setDocumentProvider>(static_cast<void*>(&heir),
                                                    &ExportEditorDocument, &CopyExportedDocument);
}

// The document provider.

std::unique_lock<DocumentGuard> KuvSampleEditorViewWin::GuardDocuments() {
    return std::unique_lock{documentGuard_};
}

void KuvSampleEditorViewWin::PublishDocuments() noexcept {
    // Only this thread changes the documents, and they count once the editor has read the
    // engine's song.
    if (std::this_thread::get_id() != uiThread_ || !ui_) {
        return;
    }
    const AudioEngine* engine = engine_.Engine();
    try {
        // Mostly nothing has changed since this thread last let go, and nothing is copied.
        PublishedDocuments next = published_;
        if (!next.source || !document_.BuildsAsTheseDo(*next.source)) {
            next.source =
                std::make_shared<const EditorDocument::TextSource>(document_.CopyTextSource());
        }
        const winui::Theme& theme = actions_.library.themes.Current();
        if (!next.theme || next.theme->libraryId != theme.libraryId ||
            !winui::ThemesEqual(*next.theme, theme)) {
            next.theme = std::make_shared<const winui::Theme>(theme);
        }
        // What the sequencer saves of the live pattern, which a restore may have given it rather
        // than these documents.
        if (engine && (!next.liveRecord || next.sequencerPushes != document_.SequencerPushes() ||
                       next.generation != document_.StateGeneration())) {
            next.sequencerPushes = document_.SequencerPushes();
            next.liveRecord =
                std::make_shared<const PatternRecord>(engine->Sequencer.CopyLivePatternRecord());
        }
        next.generation = document_.StateGeneration();
        next.readSoFar = engine ? engine->Changes.ReadSoFar() : 0;
        const std::scoped_lock lock{publishedGuard_};
        published_ = std::move(next);
    } catch (...) {
        // Without a copy, a save meanwhile takes the stored text.
        WithdrawPublishedDocuments();
    }
}

void KuvSampleEditorViewWin::WithdrawPublishedDocuments() {
    const std::scoped_lock lock{publishedGuard_};
    published_ = {};
}

bool KuvSampleEditorViewWin::AwaitHandBack(std::chrono::milliseconds patience) const {
    constexpr std::chrono::milliseconds kPoll{1};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const HandBack now = handBack_;
        if (now == HandBack::Ready) {
            return true;
        }
        if (now != HandBack::Building || std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

std::int32_t KuvSampleEditorViewWin::ExportEditorDocument(void* context) {
    auto& editor = *static_cast<KuvSampleEditorViewWin*>(context);
    // A view that has not yet followed another view's newer text gives none, and a save takes
    // the stored text, which is that one.
    if (editor.behindOtherView_) {
        editor.exportBuffer_.clear();
        return 0;
    }
    std::unique_lock guard{editor.documentGuard_, std::defer_lock};
    // The user-interface thread only calls in between its own changes. Another thread never waits
    // for the current one to end, which may take long, as a preset of long samples does, or may
    // be waiting for the engine's document, which the save holds.
    if (std::this_thread::get_id() != editor.uiThread_ && !guard.try_lock()) {
        return editor.closing_ ? editor.ExportHandedBackDocument()
                               : editor.ExportPublishedDocuments();
    }
    // Until the editor has read a restored state, its documents are older than the engine's.
    if (editor.document_.EngineStateChanged()) {
        editor.exportBuffer_.clear();
        return 0;
    }
    editor.exportBuffer_ = editor.document_.BuildDocumentJson(editor.ThemeId());
    // While the documents are held, nothing else reads the engine's reports into them.
    if (AudioEngine* engine = editor.engine_.Engine()) {
        engine->ProvidedTextRead = engine->Changes.ReadSoFar();
    }
    return static_cast<std::int32_t>(std::min<std::size_t>(editor.exportBuffer_.size(), INT32_MAX));
}

std::int32_t KuvSampleEditorViewWin::ExportHandedBackDocument() {
    // The text that a closing editor hands back is its documents' last word, unless a restore
    // has stored a newer song since they were read; the mutex that the save holds keeps the
    // generation still.
    if (!AwaitHandBack(kHandBackPatience) ||
        engine_.Call<&EngineHooks::stateGeneration>() != handBackGeneration_) {
        return 0;
    }
    exportBuffer_ = handBackText_;
    return static_cast<std::int32_t>(std::min<std::size_t>(exportBuffer_.size(), INT32_MAX));
}

std::int32_t KuvSampleEditorViewWin::ExportPublishedDocuments() {
    PublishedDocuments published;
    {
        const std::scoped_lock lock{publishedGuard_};
        published = published_;
    }
    // The copy is of the song that the documents were read from, which a restore may have
    // replaced since; the mutex that the save holds keeps the generation still.
    if (!published.source ||
        engine_.Call<&EngineHooks::stateGeneration>() != published.generation) {
        exportBuffer_.clear();
        return 0;
    }
    exportBuffer_ = published.source->BuildDocumentJson(
        published.theme ? winui::CurrentThemeId(*published.theme) : std::string{});
    if (AudioEngine* engine = engine_.Engine()) {
        engine->ProvidedTextRead = published.readSoFar;
        // The edit under way may have sent the sequencer a live pattern of its own already.
        if (published.liveRecord && document_.SequencerPushes() != published.sequencerPushes) {
            engine->ProvidedLiveRecord = *published.liveRecord;
        }
    }
    return static_cast<std::int32_t>(std::min<std::size_t>(exportBuffer_.size(), INT32_MAX));
}

std::int32_t KuvSampleEditorViewWin::CopyExportedDocument(void* context, std::uint8_t* out,
                                                          std::int32_t max) {
    const auto& editor = *static_cast<KuvSampleEditorViewWin*>(context);
    const auto count =
        std::min<std::int64_t>(static_cast<std::int64_t>(editor.exportBuffer_.size()), max);
    if (count < 1) {
        return static_cast<std::int32_t>(count);
    }
    std::memcpy(out, editor.exportBuffer_.data(), static_cast<std::size_t>(count));
    return static_cast<std::int32_t>(count);
}

// Sizes.

tresult PLUGIN_API KuvSampleEditorViewWin::onSize(ViewRect* newSize) {
    if (!newSize) {
        return kInvalidArgument;
    }
    scale_ = scale_.WithWidth(newSize->getWidth(), document_.useSequencer);
    if (AudioEngine* engine = engine_.Engine()) {
        engine->EditorWidth = scale_.zoom * kDesignWidth;
        engine->EditorHeight = scale_.zoom * DesignHeightNow();
    }
    if (frame) {
        frame->setZoom(scale_.Factor());
    }
    return VSTGUIEditor::onSize(newSize);  // Which sizes the frame.
}

tresult PLUGIN_API KuvSampleEditorViewWin::checkSizeConstraint(ViewRect* size) {
    if (!size) {
        return kInvalidArgument;
    }
    const WindowScale wanted = scale_.WithWidth(size->getWidth(), document_.useSequencer);
    const PixelSize pixels = wanted.ToPixels(kDesignWidth, DesignHeightNow());
    size->right = size->left + pixels.width;
    size->bottom = size->top + pixels.height;
    return kResultOk;
}

tresult PLUGIN_API KuvSampleEditorViewWin::setContentScaleFactor(ScaleFactor factor) {
    if (!(factor > 0)) {
        return kInvalidArgument;
    }
    if (factor == scale_.contentScale) {
        return kResultOk;
    }
    const double ratio = factor / scale_.contentScale;
    scale_.contentScale = factor;
    if (frame) {
        frame->setZoom(scale_.Factor());
        ResizeToZoom(kDesignWidth, DesignHeightNow());
    } else {
        rect.right = rect.left + static_cast<int32>(std::lround(rect.getWidth() * ratio));
        rect.bottom = rect.top + static_cast<int32>(std::lround(rect.getHeight() * ratio));
    }
    return kResultOk;
}

void KuvSampleEditorViewWin::ResizeToZoom(double designWidth, double designHeight) {
    if (!plugFrame) {
        return;
    }
    ViewRect wanted = RectOf(scale_.ToPixels(designWidth, designHeight));
    checkSizeConstraint(&wanted);
    plugFrame->resizeView(this, &wanted);
}

void KuvSampleEditorViewWin::FitWindow() {
    // A scale picked in the top bar's menu, within what the width limit allows.
    if (const auto zoom = actions_.library.menus.TakeZoomRequest()) {
        scale_ = scale_.WithZoom(*zoom, document_.useSequencer);
        if (frame) {
            frame->setZoom(scale_.Factor());
        }
    }
    ResizeToZoom(kDesignWidth, DesignHeightNow());
}

// The views.

ActionContext KuvSampleEditorViewWin::Context() {
    return ActionContext{engine_, document_, *this, modes_, status_};
}

void KuvSampleEditorViewWin::InstallPalette() const {
    winui::ActivePalette = actions_.library.themes.Palette();
}

std::string KuvSampleEditorViewWin::ThemeId() const {
    return winui::CurrentThemeId(actions_.library.themes.Current());
}

void KuvSampleEditorViewWin::FollowPresetTheme(const std::string& themeId) {
    if (!themeId.empty()) {
        actions_.library.themes.FollowPresetTheme(themeId);
    }
}

VSTGUI::SharedPointer<VSTGUI::CBitmap> KuvSampleEditorViewWin::LoadThemeBackgroundBitmap() const {
    const std::optional<ByteSpan> picture = actions_.library.themes.PictureToDecode();
    if (!picture || picture->empty()) {
        return nullptr;
    }
    auto decoded = VSTGUI::getPlatformFactory().createBitmapFromMemory(
        picture->data(), static_cast<uint32_t>(picture->size()));
    return decoded ? VSTGUI::makeOwned<VSTGUI::CBitmap>(decoded) : nullptr;
}

void KuvSampleEditorViewWin::BuildUi() {
    if (!frame) {
        return;
    }
    // Controls take some of their colours when they are made.
    InstallPalette();
    frame->setBackgroundColor(winui::PaletteColor(winui::ThemeColor::Bg));
    BuildTarget target{*frame, *this};
    const UiLook look{.backgroundBitmap = LoadThemeBackgroundBitmap(),
                      .installPalette = [this] { InstallPalette(); }};
    ui_ = EditorUi::Build(target, Context(), actions_, look);
    questions_.Attach(&ui_->Dialogs());
}

void KuvSampleEditorViewWin::DestroyUi() {
    questions_.Attach(nullptr);
    ui_.reset();
    if (frame) {
        frame->removeAll(true);
    }
}

void KuvSampleEditorViewWin::Rebuild() {
    if (!frame || !ui_) {
        return;
    }
    const bool settingsOpen = ui_->Dialogs().settings && ui_->Dialogs().settings->IsOpen();
    EndUserActivity(false);
    DestroyUi();
    BuildUi();
    RefreshAll();
    ApplySequencerVisibility();
    frame->invalid();
    if (settingsOpen) {
        Open(DialogId::Settings);
    }
}

// Controls, keys and dialogs.

void KuvSampleEditorViewWin::valueChanged(VSTGUI::CControl* control) {
    if (!control || !ui_) {
        return;
    }
    auto guard = GuardDocuments();
    if (control->getTag() == TagNumber(Tag::ModalTextField)) {
        if (auto* field = dynamic_cast<VSTGUI::CTextEdit*>(control)) {
            questions_.TakeFieldText(field->getText().getString());
        }
        return;
    }
    ui_->HandleControl(*control);
}

void KuvSampleEditorViewWin::onKeyboardEvent(VSTGUI::KeyboardEvent& event,
                                             VSTGUI::CFrame* keyFrame) {
    if (keyFrame && ui_) {
        auto guard = GuardDocuments();
        keys_.Handle(event, *keyFrame, ui_->Dialogs());
    }
}

KeyTargets KuvSampleEditorViewWin::MakeKeyTargets() {
    LibraryActions& library = actions_.library;
    return {
        .closeDialog = [this](DialogId dialog) { CloseWithItsActivity(dialog); },
        .saveCurrentPreset = [&library] { library.presets.Save(); },
        .applySceneEdit =
            [this] {
                const VSTGUI::CTextEdit* field = ui_ ? ui_->Dialogs().sceneNameField : nullptr;
                const std::string typed = field ? field->getText().getString() : std::string{};
                Close(DialogId::SceneEditor);
                actions_.sequencer.ApplySceneEdit(typed);
            },
        .leaveMidiLearn =
            [&library] {
                if (!library.midiLearn.Active()) {
                    return false;
                }
                library.midiLearn.Exit();
                return true;
            },
        .moveInSampleBrowser =
            [&library](int direction) { return library.samples.HandleKey(direction); },
        .moveInPresetBrowser =
            [&library](int direction) { return library.presets.HandleKey(direction); },
    };
}

void KuvSampleEditorViewWin::CloseWithItsActivity(DialogId dialog) {
    switch (dialog) {
        case DialogId::LoadSample:
            Close(dialog);
            actions_.library.samples.OnClosed();
            break;
        case DialogId::Waveform:
            actions_.sampler.samples.CloseWaveform();
            break;
        case DialogId::PresetBrowser:
            actions_.library.presets.Close();
            break;
        default:
            Close(dialog);
            break;
    }
}

bool KuvSampleEditorViewWin::IsOpen(DialogId dialog) const {
    return ui_ && IsDialogOpen(ui_->Dialogs(), dialog);
}

void KuvSampleEditorViewWin::Open(DialogId dialog) {
    if (ui_ && OpenDialogView(ui_->Dialogs(), dialog, document_.SelectedSlot())) {
        Refresh(dialog);
    }
}

void KuvSampleEditorViewWin::Close(DialogId dialog) {
    if (!ui_) {
        return;
    }
    DialogStack& dialogs = ui_->Dialogs();
    if (dialog == DialogId::Modal) {
        if (dialogs.modal && dialogs.modal->IsOpen()) {
            dialogs.modal->Cancel();
        }
        return;
    }
    CloseDialogView(dialogs, dialog);
    // The parts of the editor that filled the dialog end what went with it.
    Refresh(dialog);
    if (dialog == DialogId::ChordMemory) {
        Refresh(PanelId::Sequencer);
    }
}

// The timer.

void KuvSampleEditorViewWin::OnUiTimer() {
    RunTickSteps();
    // Outside the steps, since a selector may run a loop of its own in which the timer fires.
    RunPendingFileRequest();
}

void KuvSampleEditorViewWin::RunTickSteps() {
    auto guard = GuardDocuments();
    for (const TickStep step : kTickSteps) {
        switch (step) {
            case TickStep::Theme:
                InstallPalette();
                break;
            case TickStep::EngineState:
                FollowEngineState();
                break;
            case TickStep::Rebuild:
                if (std::exchange(rebuildRequested_, false)) {
                    Rebuild();
                }
                break;
            case TickStep::TextFields:
                if (ui_ && ui_->Dialogs().modalTextField &&
                    IsShown(*ui_->Dialogs().modalTextField) && !IsOpen(DialogId::Modal)) {
                    questions_.SyncModalTextField();
                }
                break;
            case TickStep::FirstTick:
                if (!std::exchange(firstTickDone_, true)) {
                    FitWindow();
                }
                break;
            default:
                break;
        }
        actions_.Tick(step);
        if (ui_) {
            ui_->Tick(step);
        }
    }
}

void KuvSampleEditorViewWin::FollowEngineState() {
    // Until then the engine takes nothing of these documents, and a save none of their text.
    if (!document_.EngineStateChanged() || !document_.EngineStateHandedOver()) {
        return;
    }
    FollowPresetTheme(document_.ApplyEngineState());
    actions_.OnDocumentReplaced();
    actions_.sequencer.launcher.ForgetQueuedLaunches();
    RefreshAll();
    document_.ResetUndoHistory();
    ApplySequencerVisibility();
    // Every open view follows the restored song by itself.
    if (seenContent_) {
        seenContent_ = document_.CopyTextSource();
    }
}

// The file selector.

void KuvSampleEditorViewWin::ChooseFile(
    const FileRequest& request, std::function<void(const std::filesystem::path&)> onChosen) {
    pendingFile_ = PendingFileRequest{request, std::move(onChosen)};
}

void KuvSampleEditorViewWin::RunPendingFileRequest() {
    if (!pendingFile_ || !frame) {
        return;
    }
    PendingFileRequest pending = std::move(*pendingFile_);
    pendingFile_.reset();
    using Selector = VSTGUI::CNewFileSelector;
    const Selector::Style style =
        pending.request.kind == FileRequest::Kind::SaveFile ? Selector::kSelectSaveFile
        : pending.request.kind == FileRequest::Kind::Folder ? Selector::kSelectDirectory
                                                            : Selector::kSelectFile;
    auto selector = VSTGUI::owned(Selector::create(frame, style));
    if (!selector) {
        return;
    }
    selector->setTitle(pending.request.title.c_str());
    if (!pending.request.extension.empty()) {
        selector->addFileExtension(VSTGUI::CFileExtension(pending.request.typeDescription.c_str(),
                                                          pending.request.extension.c_str()));
    }
    if (!pending.request.defaultName.empty()) {
        selector->setDefaultSaveName(pending.request.defaultName.c_str());
    }
    // The selector may run a loop of its own in which the window closes; the editor stays alive
    // until it answers, and the answer refers to no view.
    IPtr<KuvSampleEditorViewWin> self{this};
    selector->run([self, onChosen = std::move(pending.onChosen)](Selector* done) {
        if (done->getNumSelectedFiles() > 0 && onChosen) {
            auto guard = self->GuardDocuments();
            onChosen(PathFromUtf8(done->getSelectedFile(0)));
        }
    });
}

// Feedback.

double KuvSampleEditorViewWin::NowMs() const {
    return std::floor(winui::SteadyClockMs());
}

void KuvSampleEditorViewWin::ShowLastChanged(const std::string& title, const std::string& value) {
    status_.Show(title, value, NowMs());
    Refresh(PanelId::TopBar);
}

void KuvSampleEditorViewWin::ShowAlert(const std::string& title, const std::string& message) {
    questions_.ShowAlert(title, message);
}

void KuvSampleEditorViewWin::AskConfirm(const std::string& title, const std::string& message,
                                        const std::string& confirmLabel,
                                        std::function<void()> onConfirm) {
    questions_.AskConfirm(title, message, confirmLabel, std::move(onConfirm));
}

void KuvSampleEditorViewWin::AskPrompt(const std::string& title, const std::string& message,
                                       const std::string& okLabel, const std::string& defaultText,
                                       std::function<void(const std::string&)> onSubmit,
                                       bool requireText) {
    questions_.AskPrompt(title, message, okLabel, defaultText, std::move(onSubmit), requireText);
}

void KuvSampleEditorViewWin::Refresh(PanelId panel) {
    if (ui_) {
        InstallPalette();
        ui_->Refresh(panel);
    }
}

void KuvSampleEditorViewWin::Refresh(DialogId dialog) {
    if (ui_) {
        InstallPalette();
        ui_->Refresh(dialog);
    }
}

void KuvSampleEditorViewWin::RefreshAll() {
    using enum PanelId;
    for (const PanelId panel : {TopBar, Sampler, Sequencer, MidiLearn}) {
        Refresh(panel);
    }
    using enum DialogId;
    for (const DialogId dialog : {Settings, Menu, ChordMemory, SceneEditor, PresetBrowser, Waveform,
                                  LoadSample, About, Modal}) {
        if (IsOpen(dialog)) {
            Refresh(dialog);
        }
    }
}

void KuvSampleEditorViewWin::ApplySequencerVisibility() {
    if (ui_) {
        const bool on = document_.useSequencer;
        ui_->ShowSequencer(on, DesignHeightNow());
        if (!on) {
            for (const DialogId dialog :
                 {DialogId::Menu, DialogId::ChordMemory, DialogId::SceneEditor}) {
                if (IsOpen(dialog)) {
                    Close(dialog);
                }
            }
        }
        questions_.SyncModalTextField();
        for (const DialogId dialog : {DialogId::PresetBrowser, DialogId::Waveform}) {
            ui_->Refresh(dialog);
        }
        if (frame) {
            frame->invalid();
        }
    }
    FitWindow();
}

}  // namespace kuv::vst3
