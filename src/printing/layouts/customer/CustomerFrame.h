// The frame of the customer budget and order layouts: one report per layout,
// printing the sales form's document room by room (page header, client
// block, per room its header, item lines and footer, the totals, the page
// footer). A layout class only names its member; the frame composes the
// layout's bands by it and holds what they share:
//
// - the controls by the names the layouts' forms give them (QRLabel18,
//   QN1 ... QN12), which the set-up and the band handlers address;
// - the design: every pass starts from the controls and bands as designed,
//   so printing from the preview gives the pages the preview showed;
// - the user's work rows, read once with the user's code bound (rooms,
//   items of X_MOVITEMP or of the printed lines X_MOVITEMP2, room texts,
//   instalments) and walked again by every pass;
// - the running values of the room (total, quantities by kind, shading,
//   room and item numbers), reset by the set-up and at every room;
// - the products' pictures, read by code and decoded in memory.
#pragma once

#include "printing/layouts/SalesLayout.h"
#include "printing/layouts/customer/CustomerMembers.h"

#include "kit/report/ReportError.h"
#include "kit/text/Money.h"

#include <QHash>
#include <QImage>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace kit::db {
class Transaction;
}

namespace printing::layouts {

namespace customer {

// The values the bands add up while a room prints.
struct RunningValues {
    kit::text::Money roomTotal;
    double qtdeMat = 0;  // square metres of material (kind "1")
    double qtdePrv = 0;  // quantity of resale products (kind "2")
    double qtdeSer = 0;  // quantity of services (kind "3")
    double qtdeMob = 0;  // quantity of labour (kind "4")
    QString shading = QStringLiteral("0");
    int roomNumber = 0;
    int itemNumber = 0;

    // The set-up: everything from the start.
    void reset() { *this = RunningValues{}; }
    // A room header: the room's sums.
    void startRoom()
    {
        roomTotal = {};
        qtdeMat = qtdePrv = qtdeSer = qtdeMob = 0;
    }
    // An item of the room, by its kind ("1" material by its square metres).
    void addByKind(const QString& linha, double qtde, double qtdeM2);
};

// The items come from the printed lines (X_MOVITEMP2) when the model box
// "3" or "4" is ticked, from the sales form's items (X_MOVITEMP) otherwise.
inline bool readsPrintedLines(const SalesPrintContext& c)
{
    return c.CheckBox14 || c.CheckBox16;
}

// One band (or a group of bands) of a layout: it builds its controls on the
// frame and fills them in its handlers.
class BandPart {
public:
    virtual ~BandPart() = default;
};

class StoneSummary;

}  // namespace customer

class CustomerFrame : public SalesLayout {
public:
    ~CustomerFrame() override;
    customer::Member member() const { return member_; }
    const customer::MemberInfo& memberInfo() const { return customer::info(member_); }
    const SalesPrintContext& context() const { return c_; }

    // ---- the design ------------------------------------------------------
    // The layout's face: Arial, or a monospaced face for the dot-matrix ones.
    QString face() const;
    // The printable width of the paper, in report pixels.
    double width() const;
    // The controls by name; a name the design lacks stops the report (a
    // fault of the layout, never of the data).
    kit::report::Control* control(const QString& name) const;
    bool hasControl(const QString& name) const { return named_.contains(name); }
    template <class T>
    T* controlAs(const QString& name) const;
    void setEnabled(std::span<const char* const> names, bool on) const;
    void setEnabled(std::initializer_list<const char*> names, bool on) const
    {
        setEnabled(std::span<const char* const>(names.begin(), names.size()), on);
    }
    kit::report::Band* QRBand6 = nullptr;  // the rules band of vsn and lum
    // A band the set-up makes shorter than its design (no job site) prints
    // nothing that lies below its height.
    static void clipToHeight(kit::report::Band& band);

    // ---- the rows of the print --------------------------------------------
    kit::report::VariantRows& rooms() { return tAmbiente; }
    kit::report::VariantRows& items() { return tMovitemp; }
    using SalesLayout::item;
    using SalesLayout::itemNumber;
    // The room's text row (X_HIST_AMBIENTE), nullptr when it has none.
    const QVariantMap* roomText(const QString& room) const;
    const QVector<QVariantMap>& instalments() const { return tParcetemp_; }
    // The items come from the printed lines (box "3" or "4").
    bool printedLines() const { return customer::readsPrintedLines(c_); }
    // A product of the register by its code (an item's COD_PRODUTO):
    // nullptr when the code is no number or no product has it.
    struct Product {
        QString descricao;
        QString linha;   // the register's kind: "1" raw material
        QImage picture;  // read only where the lines print pictures
    };
    const Product* product(const QString& code) const;
    // A product's picture by its code: empty when the product has none, is
    // not found, or its picture cannot be read.
    QImage productPicture(const QString& code) const;
    // The qrt layouts' stone summary of the room (nullptr in the others).
    customer::StoneSummary* stoneSummary() { return stones_.get(); }

    // The current room's items, as the item band would walk them.
    QVector<QVariantMap> roomItems() const;
    // The current room's items as the seller entered them (X_MOVITEMP), also
    // where the lines come from the printed lines: what the room's stone
    // summary counts.
    QVector<QVariantMap> roomSoldItems() const;
    // The silent pass of "S/Inform.": with the item band off, the room's
    // items still add to the room's sums, as the item band adds them.
    void Button1Click();
    // The company record's logo, decoded once.
    QImage companyLogo();

    customer::RunningValues running;

protected:
    CustomerFrame(customer::Member m, SalesPrintContext context);

private:
    template <class P>
    void addPart()
    {
        parts_.push_back(std::make_unique<P>(*this));
    }
    // The layout's bands, by its member, and then the controls by name and
    // the design every pass starts from.
    void compose();
    void finishDesign();
    void QuickRep1BeforePrint();
    void QuickRep1AfterPrint();
    // The first pass's reads, in the one read it makes: the user's work rows,
    // then the rows of the products the items name; the products kept (their
    // pictures decoded at print size) once the read has ended.
    void readWorkRows(kit::db::Transaction& tr);
    QVector<QVariantMap> readProducts(kit::db::Transaction& tr, bool pictures);
    void keepProducts(const QVector<QVariantMap>& rows, bool pictures);
    void restoreDesign();

    customer::Member member_;
    std::vector<std::unique_ptr<customer::BandPart>> parts_;
    QHash<QString, kit::report::Control*> named_;
    struct Snapshot;
    std::unique_ptr<Snapshot> design_;

    QVector<QVariantMap> tAmb_;
    QVector<QVariantMap> soldItems_;  // X_MOVITEMP, where the lines are the printed ones
    QVector<QVariantMap> tParcetemp_;
    QHash<qint64, Product> products_;
    bool productsRead_ = false;
    std::unique_ptr<customer::StoneSummary> stones_;
    std::optional<QImage> logo_;      // EMPRESA.LOGO
    std::optional<QImage> logoFile_;  // LogoRel.jpg
};

template <class T>
T* CustomerFrame::controlAs(const QString& name) const
{
    auto* c = dynamic_cast<T*>(control(name));
    if (!c)
        throw kit::report::ReportError(QStringLiteral("Controle %1 de outro tipo no modelo.").arg(name));
    return c;
}

}  // namespace printing::layouts
