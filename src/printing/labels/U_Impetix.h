// TF_Impetix and TF_Impetik: the typed loose label of 100 x 30 mm, three
// lines of Arial 10 bold ("Descrição 1" wraps onto further lines when long);
// TF_Impetik with the company's label logo (EMPRESA.LOGO_ETI) at the left.
#pragma once

#include "kit/report/Report.h"

#include <QByteArray>
#include <QStringList>

namespace printing {

class TF_Impetix : public kit::report::Report {
public:
    explicit TF_Impetix(const QStringList& lines) : TF_Impetix(lines, 1.6, nullptr) {}

protected:
    // The lines from `left` mm; with a logo, its picture (none when empty or
    // not a picture).
    TF_Impetix(const QStringList& lines, double left, const QByteArray* logo);
};

class TF_Impetik : public TF_Impetix {
public:
    TF_Impetik(const QStringList& lines, const QByteArray& logoEti) : TF_Impetix(lines, 19.8, &logoEti) {}
};

}  // namespace printing
