/*
 * Runs the toolkit without a display by putting another platform factory in place of the usual
 * one. Fonts, bitmaps, strings and gradients are passed on to a real Linux factory, so drawing
 * gives true pixels, while frames, timers, file selectors and the clipboard are replaced by
 * objects or answers that need no window. A frame made this way counts its redraw requests, which
 * TakeRedrawCount reads back. StartHeadlessToolkit must have run before a frame is opened, since
 * that count relies on the platform frame's concrete type.
 */
#include <memory>
#include <utility>

#include <vstgui/lib/platform/common/generictextedit.h>
#include <vstgui/lib/platform/iplatformbitmap.h>
#include <vstgui/lib/platform/iplatformfileselector.h>
#include <vstgui/lib/platform/iplatformfont.h>
#include <vstgui/lib/platform/iplatformframe.h>
#include <vstgui/lib/platform/iplatformgradient.h>
#include <vstgui/lib/platform/iplatformoptionmenu.h>
#include <vstgui/lib/platform/iplatformresourceinputstream.h>
#include <vstgui/lib/platform/iplatformstring.h>
#include <vstgui/lib/platform/iplatformtimer.h>
#include <vstgui/lib/platform/iplatformviewlayer.h>
#include <vstgui/lib/platform/linux/linuxfactory.h>
#include <vstgui/lib/vstguiinit.h>

#include "support/ui/headless_toolkit.h"

namespace VSTGUI {

/// The toolkit defines this, but no header of it declares it.
void setPlatformFactory(PlatformFactoryPtr&& factory);

}  // namespace VSTGUI

namespace kuv::test {
namespace {

using namespace VSTGUI;

// Answers for a window that does not exist: it keeps the size it is given and turns down what
// would need a screen, a pointer or a menu.
class HeadlessFrame final : public IPlatformFrame {
public:
    HeadlessFrame(IPlatformFrameCallback* callback, const CRect& size)
        : IPlatformFrame(callback), size_(size) {}

    // Reading also resets: after three requests this gives 3, and 0 if called again at once.
    int TakeRedraws() { return std::exchange(redraws_, 0); }

    // Counts calls, not areas, so two requests for the same rectangle add 2.
    bool invalidRect(const CRect&) override {
        ++redraws_;
        return true;
    }
    bool setSize(const CRect& size) override {
        size_ = size;
        return true;
    }
    bool getSize(CRect& size) const override {
        size = size_;
        return true;
    }
    // The generic text field is built from the toolkit's own views and needs no native control, so
    // a test can open a field and edit it.
    SharedPointer<IPlatformTextEdit> createPlatformTextEdit(
        IPlatformTextEditCallback* field) override {
        return makeOwned<GenericTextEdit>(field);
    }

    bool getGlobalPosition(CPoint&) const override { return false; }
    bool getCurrentMousePosition(CPoint&) const override { return false; }
    bool getCurrentMouseButtons(CButtonState&) const override { return false; }
    bool getCurrentModifiers(Modifiers&) const override { return false; }
    bool setMouseCursor(CCursorType) override { return false; }
    bool scrollRect(const CRect&, const CPoint&) override { return false; }
    bool showTooltip(const CRect&, const char*) override { return false; }
    bool hideTooltip() override { return false; }
    void* getPlatformRepresentation() const override { return nullptr; }
    SharedPointer<IPlatformOptionMenu> createPlatformOptionMenu() override { return nullptr; }
    SharedPointer<IPlatformViewLayer> createPlatformViewLayer(IPlatformViewLayerDelegate*,
                                                              IPlatformViewLayer*) override {
        return nullptr;
    }
    DragResult doDrag(IDataPackage*, const CPoint&, CBitmap*) override { return kDragRefused; }
    bool doDrag(const DragDescription&, const SharedPointer<IDragCallback>&) override {
        return false;
    }
    PlatformType getPlatformType() const override { return PlatformType::kDefaultNative; }
    void onFrameClosed() override {}
    Optional<UTF8String> convertCurrentKeyEventToText() override { return {}; }
    bool setupGenericOptionMenu(bool, GenericOptionMenuTheme*) override { return false; }

private:
    CRect size_;
    int redraws_ = 0;
};

// Claims to start and stop, but holds no callback that it could call.
class IdleTimer final : public IPlatformTimer {
    bool start(std::uint32_t) override { return true; }
    bool stop() override { return true; }
};

/// The platform's own factory, but for what needs a display.
class HeadlessFactory final : public IPlatformFactory {
public:
    // The real factory has a default initializer and so exists before this body runs. The macro
    // must be a string literal, as the slash is joined to it at compile time.
    HeadlessFactory() { real_->asLinuxFactory()->setResourcePath(KUV_RESOURCES_DIR "/"); }

    PlatformFramePtr createFrame(IPlatformFrameCallback* frame, const CRect& size, void*,
                                 PlatformType, IPlatformFrameConfig*) const noexcept override {
        // The parent window pointer, platform type and configuration are ignored, so the caller
        // may pass a pointer that is no window.
        return makeOwned<HeadlessFrame>(frame, size);
    }
    PlatformTimerPtr createTimer(IPlatformTimerCallback*) const noexcept override {
        return makeOwned<IdleTimer>();
    }
    PlatformFileSelectorPtr createFileSelector(PlatformFileSelectorStyle,
                                               IPlatformFrame*) const noexcept override {
        return nullptr;
    }
    bool setClipboard(const DataPackagePtr&) const noexcept override { return false; }
    DataPackagePtr getClipboard() const noexcept override { return nullptr; }

    // The clock is real although timers stand still, so code that compares ticks still sees time
    // pass.
    std::uint64_t getTicks() const noexcept override { return real_->getTicks(); }
    PlatformFontPtr createFont(const UTF8String& name, const CCoord& size,
                               const std::int32_t& style) const noexcept override {
        return real_->createFont(name, size, style);
    }
    bool getAllFontFamilies(const FontFamilyCallback& callback) const noexcept override {
        return real_->getAllFontFamilies(callback);
    }
    PlatformBitmapPtr createBitmap(const CPoint& size) const noexcept override {
        return real_->createBitmap(size);
    }
    PlatformBitmapPtr createBitmap(const CResourceDescription& resource) const noexcept override {
        return real_->createBitmap(resource);
    }
    PlatformBitmapPtr createBitmapFromPath(UTF8StringPtr path) const noexcept override {
        return real_->createBitmapFromPath(path);
    }
    PlatformBitmapPtr createBitmapFromMemory(const void* data,
                                             std::uint32_t size) const noexcept override {
        return real_->createBitmapFromMemory(data, size);
    }
    PNGBitmapBuffer createBitmapMemoryPNGRepresentation(
        const PlatformBitmapPtr& bitmap) const noexcept override {
        return real_->createBitmapMemoryPNGRepresentation(bitmap);
    }
    PlatformResourceInputStreamPtr createResourceInputStream(
        const CResourceDescription& resource) const noexcept override {
        return real_->createResourceInputStream(resource);
    }
    PlatformStringPtr createString(UTF8StringPtr text) const noexcept override {
        return real_->createString(text);
    }
    PlatformGradientPtr createGradient() const noexcept override { return real_->createGradient(); }
    const IPlatformGraphicsDeviceFactory& getGraphicsDeviceFactory() const noexcept override {
        return real_->getGraphicsDeviceFactory();
    }
    // Linux code in the toolkit that asks for its factory gets the real one, because this class is
    // not a LinuxFactory.
    const LinuxFactory* asLinuxFactory() const noexcept override { return real_->asLinuxFactory(); }
    const MacFactory* asMacFactory() const noexcept override { return nullptr; }
    const Win32Factory* asWin32Factory() const noexcept override { return nullptr; }

private:
    /// Held by its base, because its own destructor cannot be compiled outside the toolkit.
    std::unique_ptr<IPlatformFactory> real_{new LinuxFactory(nullptr)};
};

struct Toolkit {
    Toolkit() {
        VSTGUI::init(nullptr);
        // Has to follow init, which installs the platform's usual factory; this call replaces it.
        setPlatformFactory(std::make_unique<HeadlessFactory>());
    }
    ~Toolkit() { VSTGUI::exit(); }
};

}  // namespace

void StartHeadlessToolkit() {
    // A local static is built on the first call alone, even with several threads, and its
    // destructor shuts the toolkit down as the program exits.
    static const Toolkit toolkit;
}

int TakeRedrawCount(CFrame& frame) {
    // The cast is unchecked. It holds for an open frame made after StartHeadlessToolkit, because
    // its platform frame then comes from HeadlessFactory.
    return static_cast<HeadlessFrame*>(frame.getPlatformFrame())->TakeRedraws();
}

}  // namespace kuv::test
