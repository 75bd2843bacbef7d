// The print of an income statement: the user's X_DEMORESUL rows from the
// first, A4 portrait, each line in its style's colours. TF_Result_DRE1 for
// the standard statement, TF_Result_DREG1 ("Movimentação Diária") for the
// grouped one; the same layout.
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <optional>

namespace reports::dre {

struct DrePrintHeading {
    QString company;
    QString fromTyped, toTyped;           // the period of the lines as typed; both empty: none known
    std::optional<int> preprintedHeader;  // pre-printed paper: the blank header's height
};

class TF_Result_DRE1 : public kit::report::Report {
public:
    TF_Result_DRE1(QVector<QVariantMap> lines, const DrePrintHeading& h,
                   const QString& caption = QStringLiteral("Demonstrativo de Resultado"));

private:
    void QuickRep1BeforePrint();
    void QRBand2BeforePrint(kit::report::Band& band, bool& print);

    kit::report::VariantRows rows_;
    kit::report::Label* description_ = nullptr;
    kit::report::Label* values_[3] = {};
    QColor background_, text_;
};

class TF_Result_DREG1 : public TF_Result_DRE1 {
public:
    TF_Result_DREG1(QVector<QVariantMap> lines, const DrePrintHeading& h)
        : TF_Result_DRE1(std::move(lines), h, QStringLiteral("Movimentação Diária"))
    {}
};

}  // namespace reports::dre
