#include "trade/SellingCartScript.hpp"

#include "platform/LaterWork.hpp"

namespace furrow {

void SellingCartScript::SetIconAndItemDescription() {
    FURROW_LATER_WORK(SellingCartScript::SetIconAndItemDescription, "the selling crate");
}

}  // namespace furrow
