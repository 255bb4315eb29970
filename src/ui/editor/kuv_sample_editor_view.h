#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <pluginterfaces/gui/iplugviewcontentscalesupport.h>
#include <public.sdk/source/vst/vstguieditor.h>
#include <vstgui/lib/cvstguitimer.h>

#include "engine/sequencer/pattern_record.h"
#include "ui/editor/actions/editor_actions.h"
#include "ui/editor/document_guard.h"
#include "ui/editor/editor_keys.h"
#include "ui/editor/editor_ui.h"
#include "ui/editor/modal_questions.h"
#include "ui/editor/model/editor_document.h"
#include "ui/editor/model/engine_link.h"
#include "ui/editor/model/status_line.h"
#include "ui/editor/model/window_scale.h"
#include "ui/theme/theme.h"

namespace kuv {
struct AudioEngine;
}

namespace kuv::vst3 {

/// The plug-in's editor: the VST3 view that the controller makes for "editor". It keeps its own
/// documents and action objects for its whole life, and while it is open a frame with every view,
/// a 33 ms timer, and its document provider and resize callback in the engine. It reaches the
/// plug-in only through the engine. Host calls come on the user-interface thread; the document
/// provider may be called on any thread.
class KuvSampleEditorViewWin final : public Steinberg::Vst::VSTGUIEditor,
                                     public VSTGUI::IControlListener,
                                     public VSTGUI::IKeyboardHook,
                                     public Steinberg::IPlugViewContentScaleSupport,
                                     private EditorFeedback {
public:
    /// `engine` may be null; the editor then works on its own documents alone.
    KuvSampleEditorViewWin(Steinberg::Vst::EditController* owner, AudioEngine* engine);
    ~KuvSampleEditorViewWin() override;

    bool PLUGIN_API open(void* parent, const VSTGUI::PlatformType& platformType) override;
    void PLUGIN_API close() override;

    Steinberg::tresult PLUGIN_API onSize(Steinberg::ViewRect* newSize) override;
    Steinberg::tresult PLUGIN_API onFocus(Steinberg::TBool) override {
        return Steinberg::kResultFalse;
    }
    Steinberg::tresult PLUGIN_API canResize() override { return Steinberg::kResultTrue; }
    Steinberg::tresult PLUGIN_API checkSizeConstraint(Steinberg::ViewRect* size) override;
    Steinberg::tresult PLUGIN_API setContentScaleFactor(ScaleFactor factor) override;

    void valueChanged(VSTGUI::CControl* control) override;
    void onKeyboardEvent(VSTGUI::KeyboardEvent& event, VSTGUI::CFrame* frame) override;

    /// The controls report to this editor, never to the host as parameter edits.
    void beginEdit(int32_t /*index*/) override {}
    void endEdit(int32_t /*index*/) override {}

    OBJ_METHODS(KuvSampleEditorViewWin, VSTGUIEditor)
    DEFINE_INTERFACES
    DEF_INTERFACE(Steinberg::IPlugViewContentScaleSupport)
    END_DEFINE_INTERFACES(VSTGUIEditor)
    REFCOUNT_METHODS(VSTGUIEditor)

private:
    // EditorFeedback.
    double NowMs() const override;
    void ShowLastChanged(const std::string& title, const std::string& value) override;
    void ShowAlert(const std::string& title, const std::string& message) override;
    void AskConfirm(const std::string& title, const std::string& message,
                    const std::string& confirmLabel, std::function<void()> onConfirm) override;
    void AskPrompt(const std::string& title, const std::string& message, const std::string& okLabel,
                   const std::string& defaultText, std::function<void(const std::string&)> onSubmit,
                   bool requireText) override;
    void ChooseFile(const FileRequest& request,
                    std::function<void(const std::filesystem::path&)> onChosen) override;
    void Refresh(PanelId panel) override;
    void Refresh(DialogId dialog) override;
    void RefreshAll() override;
    bool IsOpen(DialogId dialog) const override;
    void Open(DialogId dialog) override;
    void Close(DialogId dialog) override;
    void ApplySequencerVisibility() override;
    void FitWindow() override;
    double Zoom() const override { return scale_.zoom; }
    /// Only views that exist need building anew: a window that is still to be built, or closed,
    /// will show the theme when it is.
    void RequestRebuild() override {
        if (frame && ui_) {
            rebuildRequested_ = true;
        }
    }

    /// The engine's resize callback; it tells which editor set it.
    struct ResizeCall {
        KuvSampleEditorViewWin* editor;
        void operator()(double width, double height) const { editor->ResizeToZoom(width, height); }
    };
    struct PendingFileRequest {
        FileRequest request;
        std::function<void(const std::filesystem::path&)> onChosen;
    };

    // The document provider, called by the processor under the engine's document mutex.
    static std::int32_t ExportEditorDocument(void* context);
    static std::int32_t CopyExportedDocument(void* context, std::uint8_t* out, std::int32_t max);
    /// Locks out a provider on another thread while this thread changes the documents.
    [[nodiscard]] std::unique_lock<DocumentGuard> GuardDocuments();
    /// The provider on another thread while this thread holds the documents: the text of the
    /// documents as this thread last let go of them, or nothing before this editor has read the
    /// engine's song, or once a restore has stored a newer one.
    [[nodiscard]] std::int32_t ExportPublishedDocuments();
    /// The provider on another thread while the editor closes: the text that the close hands back.
    [[nodiscard]] std::int32_t ExportHandedBackDocument();
    /// This thread, as it lets go of the documents.
    void PublishDocuments() noexcept;
    void WithdrawPublishedDocuments();

    void OnUiTimer();
    void RunTickSteps();
    void BuildUi();
    void DestroyUi();
    void Rebuild();
    void FollowEngineState();
    /// A preset that names a theme of the library shows it.
    void FollowPresetTheme(const std::string& themeId);
    void RunPendingFileRequest();
    void InstallPalette() const;
    /// The theme's picture, decoded; null without one or when it does not decode.
    [[nodiscard]] VSTGUI::SharedPointer<VSTGUI::CBitmap> LoadThemeBackgroundBitmap() const;
    /// The listed theme that looks as this editor does, else "": what a saved song names.
    [[nodiscard]] std::string ThemeId() const;
    /// Ends text entry, a held note, a preview and a recording, as closing or rebuilding must;
    /// closing ends the modes too.
    void EndUserActivity(bool closing);

    [[nodiscard]] bool ProviderIsOwn() const;
    void RegisterWithEngine();
    /// `handsBack`: this editor supplies the engine's document, and gives it its text.
    void UnregisterFromEngine(bool handsBack);

    // A host may open several views of one instance, each with documents of its own. The view
    // whose documents changed last supplies the engine's text; the others follow that text before
    // they handle anything, and send the engine nothing for it, since it has all of it already.

    /// The open views of this instance, in the order they opened; this one while it is open.
    [[nodiscard]] std::vector<KuvSampleEditorViewWin*> OpenViews() const;
    /// The open view that supplies the engine's text; null for none.
    [[nodiscard]] KuvSampleEditorViewWin* ProviderView() const;
    /// At the end of every event, tick and host call, with the documents guarded: documents that
    /// changed make this view the provider, and every other view follows them.
    void NoteOwnChanges();
    /// At the start of every event, tick and host call, with the documents guarded: catches up
    /// with the view that changed last before this one does anything.
    void FollowOtherViews();
    /// Rebuilds the documents from the stored text, which the view that changed last has stored;
    /// a restore that has stored a newer song is followed at the tick instead.
    void FollowStoredText();
    /// Stores this view's text for a view that follows it, unless a restore has stored a newer one.
    void StoreTextForFollowers();
    /// A closing provider's last step: the view that opened last among those still open follows
    /// the text handed back, and supplies the engine's text from then on.
    void PassProviderOn();

    /// Another thread, while the editor closes. True once the text that it hands back is ready;
    /// false when it hands back none, or after `patience`.
    [[nodiscard]] bool AwaitHandBack(std::chrono::milliseconds patience) const;

    /// Escape's way of closing: the dialog and what goes with it, in the part that owns it.
    void CloseWithItsActivity(DialogId dialog);
    [[nodiscard]] KeyTargets MakeKeyTargets();

    void ResizeToZoom(double designWidth, double designHeight);
    [[nodiscard]] double DesignHeightNow() const { return document_.DesignHeight(); }
    [[nodiscard]] ActionContext Context();

    EngineLink engine_;
    EditorDocument document_;
    StatusLine status_;
    OneShotModes modes_;
    EditorActions actions_;
    ModalQuestions questions_;
    EditorKeys keys_;

    WindowScale scale_;
    bool firstTickDone_ = false;
    bool rebuildRequested_ = false;
    std::optional<PendingFileRequest> pendingFile_;

    std::unique_ptr<EditorUi> ui_;
    VSTGUI::SharedPointer<VSTGUI::CVSTGUITimer> uiTimer_;

    std::thread::id uiThread_ = std::this_thread::get_id();
    /// Held by this thread while it changes the documents, in every event, tick and host call.
    /// The provider on another thread takes it only when it is free at once, and otherwise builds
    /// the text from `published_`, which this thread brings up to date whenever it lets go.
    DocumentGuard documentGuard_{[this] { FollowOtherViews(); },
                                 [this] {
                                     PublishDocuments();
                                     NoteOwnChanges();
                                 }};
    /// Another view's documents have changed since this one's last followed them.
    /// Read by a provider on another thread.
    std::atomic<bool> behindOtherView_{false};
    /// The documents as they were when this view last changed them or followed another's; only
    /// kept while another view is open.
    std::optional<EditorDocument::TextSource> seenContent_;
    /// What the text needs of the editor, as its thread last let go of the documents. Only this
    /// thread changes it, under `publishedGuard_`, which is held for no more than copying it.
    struct PublishedDocuments {
        std::shared_ptr<const EditorDocument::TextSource> source;
        std::shared_ptr<const winui::Theme> theme;
        std::uint64_t generation = 0;
        /// `SettingChanges::ReadSoFar` then: what the documents had taken in of the engine's
        /// reports.
        std::uint64_t readSoFar = 0;
        /// The live pattern that the sequencer held, and how often the documents had sent it one.
        std::shared_ptr<const PatternRecord> liveRecord;
        std::uint64_t sequencerPushes = 0;
    };
    std::mutex publishedGuard_;
    PublishedDocuments published_;
    /// How far a closing editor is with the text that it hands back. While it closes, a save on
    /// another thread does not wait for its documents but for that text, which the close builds
    /// before it waits for the save.
    enum class HandBack : std::uint8_t { EditorOpen, NoText, Building, Ready };
    std::atomic<HandBack> handBack_{HandBack::EditorOpen};
    /// Set before `handBack_` becomes `Ready`, and left alone until the close ends. The text is
    /// that of the state generation that the documents were read from, and counts for no other.
    std::string handBackText_;
    std::uint64_t handBackGeneration_ = 0;
    std::atomic<bool> closing_{false};
    std::string exportBuffer_;
};

}  // namespace kuv::vst3
