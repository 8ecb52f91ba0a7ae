#include "platform/drawing/pixels/UImageMemory.h"

#include <deque>
#include <memory>
#include <mutex>

#include "platform/base/UProcessWide.h"

namespace {

// Enough for the longest chain of effects.
constexpr std::size_t kMaxSpareBlocks = 4;
// A blurred 4K frame fits.
constexpr std::size_t kMaxSpareBlockSize = 96 << 20;

struct TBlock {
    std::unique_ptr<uchar[]> Bytes;
    std::size_t Size = 0;
};

class TSpareBlocks {
public:
    TBlock Take(std::size_t size) {
        const std::scoped_lock lock(FMutex);
        const auto fits = [size](const TBlock& block) { return size <= block.Size && block.Size <= 2 * size; };
        const auto spare = std::ranges::find_if(FBlocks, fits);
        if (spare == FBlocks.end()) {
            // A picture in a transition grows from frame to frame. Pages that are never touched cost nothing.
            const std::size_t roomy = size + size / 4;
            return {std::make_unique_for_overwrite<uchar[]>(roomy), roomy};
        }
        TBlock block = std::move(*spare);
        FBlocks.erase(spare);
        return block;
    }

    void Keep(TBlock block) {
        if (block.Size > kMaxSpareBlockSize) return;
        const std::scoped_lock lock(FMutex);
        FBlocks.push_front(std::move(block));
        if (FBlocks.size() > kMaxSpareBlocks) FBlocks.pop_back();
    }

private:
    std::mutex FMutex;
    std::deque<TBlock> FBlocks;
};

/// An image may outlive the process-wide objects.
struct TImageMemory {
    std::shared_ptr<TSpareBlocks> Spares = std::make_shared<TSpareBlocks>();
};

struct TLoan {
    TBlock Block;
    std::weak_ptr<TSpareBlocks> Lender;
};

void EndLoan(void* info) {
    const std::unique_ptr<TLoan> loan(static_cast<TLoan*>(info));
    if (const auto lender = loan->Lender.lock()) lender->Keep(std::move(loan->Block));
}

}  // namespace

QImage RecycledImage(QSize size, QImage::Format format) {
    const qsizetype rowBits = qsizetype{size.width()} * QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype stride = (rowBits + 31) / 32 * 4;
    const std::shared_ptr<TSpareBlocks>& spares = ProcessWide<TImageMemory>(TTeardown::Devices).Spares;
    auto loan = std::make_unique<TLoan>(TLoan{spares->Take(stride * size.height()), spares});
    QImage image(loan->Block.Bytes.get(), size.width(), size.height(), stride, format, EndLoan, loan.get());
    if (image.isNull()) throw std::bad_alloc();
    // EndLoan deletes it with the image; a null image never calls it.
    loan.release();  // NOLINT(bugprone-unused-return-value)
    return image;
}
