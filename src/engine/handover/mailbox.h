#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace kuv {

/// Hands the latest version of an object to the audio thread, which neither allocates nor frees
/// for it: a version that it has finished with is freed by the next publication.
template <typename Content>
class Mailbox {
public:
    Mailbox() = default;
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    ~Mailbox() {
        DropPending();
        FreeRetired();
    }

    /// Any thread but the audio thread. Replaces a version that has not been taken yet.
    void Publish(Content content) {
        delete pending_.exchange(new Parcel{std::move(content)});
        FreeRetired();
    }

    /// Audio thread. The version published since the last call, or null. It stays valid until
    /// another one is taken or adopted.
    [[nodiscard]] const Content* Take() noexcept {
        // Looking is far cheaper than exchanging, and most blocks find nothing.
        Parcel* parcel = pending_.load() ? pending_.exchange(nullptr) : nullptr;
        return parcel ? &MakeCurrent(parcel) : nullptr;
    }

    /// Audio thread, for a version of its own making. This allocates.
    const Content& Adopt(Content content) { return MakeCurrent(new Parcel{std::move(content)}); }

    /// Any thread but the audio thread.
    void DropPending() noexcept { delete pending_.exchange(nullptr); }

    /// Any thread but the audio thread.
    void FreeRetired() noexcept {
        for (Parcel* parcel = retired_.exchange(nullptr); parcel;) {
            delete std::exchange(parcel, parcel->nextRetired);
        }
    }

private:
    struct Parcel {
        Content content;
        Parcel* nextRetired = nullptr;
    };

    const Content& MakeCurrent(Parcel* parcel) noexcept {
        if (current_) {
            Retire(current_.release());
        }
        current_.reset(parcel);
        return parcel->content;
    }

    // A list, because a second version can retire before a publisher has freed the first.
    void Retire(Parcel* parcel) noexcept {
        parcel->nextRetired = retired_.load();
        while (!retired_.compare_exchange_weak(parcel->nextRetired, parcel)) {
        }
    }

    std::atomic<Parcel*> pending_{nullptr};
    std::atomic<Parcel*> retired_{nullptr};
    std::unique_ptr<Parcel> current_;
};

}  // namespace kuv
