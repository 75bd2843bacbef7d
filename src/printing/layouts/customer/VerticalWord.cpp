#include "printing/layouts/customer/VerticalWord.h"

#include "printing/layouts/customer/Design.h"

#include "kit/report/Band.h"

#include <vector>

namespace printing::layouts::customer {

VerticalWord::VerticalWord(CustomerFrame& frame)
{
    // In the left margin, level with the top of the page's body.
    kit::report::Band* o = frame.overlay();
    const double left = frame.page.printableRect().left();
    buildDesign(*o,
                std::vector<Spec>{{Spec::Memo, "QRLabel86", left - 30, frame.page.printableRect().top() + 160, 20, 200,
                                   "O\nR\nÇ\nA\nM\nE\nN\nT\nO", 12, kBold | kCenter | kFixed}},
                frame.face());
}

}  // namespace printing::layouts::customer
