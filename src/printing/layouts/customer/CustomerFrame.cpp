#include "printing/layouts/customer/CustomerFrame.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "printing/layouts/customer/BudgetTotals.h"
#include "printing/layouts/customer/ClientBand.h"
#include "printing/layouts/customer/ComposedItemLine.h"
#include "printing/layouts/customer/OrderItemLine.h"
#include "printing/layouts/customer/OrderTotals.h"
#include "printing/layouts/customer/PageBands.h"
#include "printing/layouts/customer/RoomHeader.h"
#include "printing/layouts/customer/SetupSteps.h"
#include "printing/layouts/customer/StoneSummary.h"
#include "printing/layouts/customer/VerticalWord.h"

#include "kit/db/Transaction.h"
#include "kit/report/PrintPicture.h"
#include "kit/report/ReportError.h"
#include "kit/report/RowSource.h"
#include "kit/ui/Guarded.h"

#include <QFile>

#include <algorithm>

namespace printing::layouts {

using namespace kit::report;
using customer::Member;

namespace customer {

void RunningValues::addByKind(const QString& linha, double qtde, double qtdeM2)
{
    if (linha == QLatin1String("1"))
        qtdeMat += qtdeM2;
    else if (linha == QLatin1String("2"))
        qtdePrv += qtde;
    else if (linha == QLatin1String("3"))
        qtdeSer += qtde;
    else if (linha == QLatin1String("4"))
        qtdeMob += qtde;
}

}  // namespace customer

// What the bands and controls look like before a pass: every pass starts
// from it, as a newly made form would.
struct CustomerFrame::Snapshot {
    struct BandState {
        Band* band;
        double height;
        bool enabled;
        QColor color;
    };
    struct ControlState {
        Control* control;
        bool enabled;
        QRectF rect;
        QFont font;
        QColor color;
        QString caption;
        QStringList lines;
        QImage picture;
    };
    std::vector<BandState> bands;
    std::vector<ControlState> controls;
};

CustomerFrame::CustomerFrame(Member m, SalesPrintContext context) : SalesLayout(std::move(context)), member_(m)
{
    const customer::MemberInfo& mi = memberInfo();
    title = mi.budget ? QStringLiteral("Orçamento") : QStringLiteral("Pedido");
    page = mi.paper == customer::Paper::Letter ? PageSetup::letter()
           : mi.paper == customer::Paper::A4   ? PageSetup::a4()
                                               : PageSetup::a4Small();
    firstPageHeader = true;
    lastPageFooter = true;
    printIfEmpty = true;
    // The items of the room being printed: the detail link of the old forms,
    // room name against the item's room.
    tMovitemp.setFilter([this](const QVariantMap& i) {
        return i.value(QStringLiteral("AMBIENTE")).toString() == tAmbiente.value(QStringLiteral("NOME")).toString();
    });
    onBeforePrint(this, &CustomerFrame::QuickRep1BeforePrint);
    onAfterPrint(this, &CustomerFrame::QuickRep1AfterPrint);
    compose();
    finishDesign();
}

void CustomerFrame::compose()
{
    using namespace customer;
    const Member m = member_;
    addPart<PageHeader>();
    addPart<ClientBlock>();
    addPart<RoomHeader>();
    if (m == Member::VsnOrder || m == Member::Lum)
        addPart<RulesBand>();
    // The dot-matrix layouts and the three firms' orders print their lines
    // by one rule; the composed budgets (and the qrt order, a copy of its
    // budget) by their own.
    if (m == Member::ImBudget || m == Member::ImOrder || isCustomerOrder(m))
        addPart<OrderItemLines>();
    else
        addPart<ComposedItemLines>();
    addPart<RoomFooter>();
    if (isOrder(m))
        addPart<OrderTotals>();
    else
        addPart<BudgetTotals>();
    addPart<PageFooter>();
    if (isBudget(m) && m != Member::ImBudget)
        addPart<VerticalWord>();
}

CustomerFrame::~CustomerFrame() = default;

QString CustomerFrame::face() const
{
    return memberInfo().dotMatrix ? QStringLiteral("Liberation Mono") : QStringLiteral("Arial");
}

double CustomerFrame::width() const
{
    return page.printableRect().width();
}

Control* CustomerFrame::control(const QString& name) const
{
    Control* c = named_.value(name);
    if (!c)
        throw ReportError(
            QStringLiteral("O modelo %1 não tem o controle %2.").arg(QLatin1String(memberInfo().className), name));
    return c;
}

void CustomerFrame::setEnabled(std::span<const char* const> names, bool on) const
{
    for (const char* n : names)
        control(QString::fromLatin1(n))->enabled = on;
}

void CustomerFrame::clipToHeight(Band& band)
{
    for (const auto& c : band.controls())
        if (c->rect.top() >= band.height)
            c->enabled = false;
}

void CustomerFrame::finishDesign()
{
    std::vector<Band*> all;
    for (Band* b : {QRBand1, QRBand3, QRBand4, QRSubDetail1, QRSubDetail2, QRBand5, QRBand6, QRBand2, overlay()})
        for (Band* x = b; x; x = x->child())
            if (std::find(all.begin(), all.end(), x) == all.end())
                all.push_back(x);
    design_ = std::make_unique<Snapshot>();
    for (Band* b : all) {
        design_->bands.push_back({b, b->height, b->enabled, b->color});
        for (const auto& c : b->controls()) {
            if (!c->name.isEmpty()) {
                if (named_.contains(c->name))
                    throw ReportError(QStringLiteral("Controle %1 repetido no modelo.").arg(c->name));
                named_.insert(c->name, c.get());
            }
            Snapshot::ControlState s{c.get(), c->enabled, c->rect, {}, {}, {}, {}, {}};
            if (auto* t = dynamic_cast<TextControl*>(c.get())) {
                s.font = t->font;
                s.color = t->color;
            }
            if (auto* l = dynamic_cast<Label*>(c.get()))
                s.caption = l->caption;
            if (auto* m = dynamic_cast<Memo*>(c.get()))
                s.lines = m->lines;
            if (auto* i = dynamic_cast<Image*>(c.get()))
                s.picture = i->picture;
            design_->controls.push_back(std::move(s));
        }
    }
}

void CustomerFrame::restoreDesign()
{
    for (const auto& b : design_->bands) {
        b.band->height = b.height;
        b.band->fixedHeight.reset();  // only the set-up fixes a height
        b.band->enabled = b.enabled;
        b.band->color = b.color;
    }
    for (const auto& s : design_->controls) {
        s.control->enabled = s.enabled;
        s.control->rect = s.rect;
        if (auto* t = dynamic_cast<TextControl*>(s.control)) {
            t->font = s.font;
            t->color = s.color;
        }
        if (auto* l = dynamic_cast<Label*>(s.control))
            l->caption = s.caption;
        if (auto* m = dynamic_cast<Memo*>(s.control))
            m->lines = s.lines;
        if (auto* i = dynamic_cast<Image*>(s.control))
            i->picture = s.picture;
    }
}

const QVariantMap* CustomerFrame::roomText(const QString& room) const
{
    for (const QVariantMap& t : tAmb_)
        if (t.value(QStringLiteral("AMBIENTE")).toString() == room)
            return &t;
    return nullptr;
}

void CustomerFrame::readWorkRows(kit::db::Transaction& tr)
{
    const customer::MemberInfo& mi = memberInfo();
    // Only the columns the bands read: the item tables have 75 columns and
    // three memos, and each memo read costs a trip to the server per row.
    // The composed text of model "4" only when that model prints it.
    QString itemColumns = QStringLiteral(
        "COD1, COD2, AMBIENTE, USUARIO, COD_PRODUTO, DESCRICAO, DESCRICAO1, QTDE, QTDE_M2, COMPRIMENTO, LARGURA, "
        "PRECO_UNIT, TOTAL_VISTA, UM, UN, LINHA, QTDE_E, QTDE_M2_E, COMPRIMENTO_E, LARGURA_E");
    if (c_.CheckBox16)
        itemColumns += QStringLiteral(", HIST_MOD3");
    workRooms_ =
        userRows(tr, QStringLiteral("X_AMBIENTE"), c_.user,
                 mi.roomsByName ? QStringLiteral("NOME, COD1") : QStringLiteral("COD1"), QStringLiteral("COD1, NOME"));
    if (printedLines()) {
        workItems_ =
            userRows(tr, QStringLiteral("X_MOVITEMP2"), c_.user, QStringLiteral("AMBIENTE, COD1"), itemColumns);
        // The qrt layouts list each room's stone from the items themselves:
        // a printed line may merge a stone with a service, or two stones.
        if (mi.numbering)
            soldItems_ = userRows(tr, QStringLiteral("X_MOVITEMP"), c_.user, QStringLiteral("AMBIENTE, COD2, COD1"),
                                  QStringLiteral("AMBIENTE, COD_PRODUTO, QTDE_M2"));
    } else
        workItems_ = userRows(
            tr, QStringLiteral("X_MOVITEMP"), c_.user,
            mi.itemsByCod2 ? QStringLiteral("AMBIENTE, COD2, COD1") : QStringLiteral("AMBIENTE, COD1"), itemColumns);
    if (mi.roomTexts)
        tAmb_ = userRows(tr, QStringLiteral("X_HIST_AMBIENTE"), c_.user, QStringLiteral("AMBIENTE, CODIGO"),
                         QStringLiteral("AMBIENTE, TEXTO"));
    if (!mi.budget)
        tParcetemp_ = userRows(tr, QStringLiteral("X_PARCETEMP"), c_.user, QStringLiteral("PARCELA, COD1"),
                               QStringLiteral("PARCELA, VENCIMENTO, VALOR, FPGTO"));
    workRowsRead_ = true;
}

QVector<QVariantMap> CustomerFrame::readProducts(kit::db::Transaction& tr, bool pictures)
{
    productsRead_ = true;
    QList<qint64> codes;
    for (const QVariantMap& i : std::as_const(workItems_) + soldItems_) {
        bool ok = false;
        const qint64 code = i.value(QStringLiteral("COD_PRODUTO")).toString().trimmed().toLongLong(&ok);
        if (ok)
            codes << code;
    }
    // By code, some at a time: the register may hold thousands of products.
    const QString productColumns =
        pictures ? QStringLiteral("CODIGO, DESCRICAO, LINHA, IMAGEM") : QStringLiteral("CODIGO, DESCRICAO, LINHA");
    return queryRowsByKeys(tr, QStringLiteral("select %1 from PRODUTOS where CODIGO in (%2)").arg(productColumns),
                           codes, 50);
}

void CustomerFrame::keepProducts(const QVector<QVariantMap>& rows, bool pictures)
{
    QVector<QImage> decoded;
    if (pictures) {
        QList<QByteArray> photos;
        photos.reserve(rows.size());
        for (const QVariantMap& r : rows)
            photos << r.value(QStringLiteral("IMAGEM")).toByteArray();
        decoded = picturesAtPrintSize(photos, controlAs<Image>(QStringLiteral("QRImage1"))->rect.size());
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariantMap& r = rows[i];
        products_.insert(r.value(QStringLiteral("CODIGO")).toLongLong(),
                         {SalesPrintContext::text(r, QStringLiteral("DESCRICAO")),
                          SalesPrintContext::text(r, QStringLiteral("LINHA")), pictures ? decoded[i] : QImage()});
    }
}

const CustomerFrame::Product* CustomerFrame::product(const QString& code) const
{
    bool ok = false;
    const qint64 c = code.trimmed().toLongLong(&ok);
    if (!ok)
        return nullptr;
    const auto it = products_.constFind(c);
    return it == products_.cend() ? nullptr : &*it;
}

QImage CustomerFrame::productPicture(const QString& code) const
{
    const Product* p = product(code);
    return p ? p->picture : QImage();
}

QVector<QVariantMap> CustomerFrame::roomItems() const
{
    const QString room = tAmbiente.value(QStringLiteral("NOME")).toString();
    QVector<QVariantMap> out;
    for (const QVariantMap& i : workItems_)
        if (i.value(QStringLiteral("AMBIENTE")).toString() == room)
            out.push_back(i);
    return out;
}

QVector<QVariantMap> CustomerFrame::roomSoldItems() const
{
    if (!printedLines())
        return roomItems();
    const QString room = tAmbiente.value(QStringLiteral("NOME")).toString();
    QVector<QVariantMap> out;
    for (const QVariantMap& i : soldItems_)
        if (i.value(QStringLiteral("AMBIENTE")).toString() == room)
            out.push_back(i);
    return out;
}

void CustomerFrame::Button1Click()
{
    const customer::ItemOptions o = customer::itemOptions(member_, c_);
    for (const QVariantMap& i : roomItems())
        customer::addItemToRoom(customer::ItemRow::fromRow(i), o, memberInfo().roomQuantities, running);
}

QImage CustomerFrame::companyLogo()
{
    if (!logo_) {
        QImage img;
        const QByteArray bytes = c_.empresa.value(QStringLiteral("LOGO")).toByteArray();
        if (!bytes.isEmpty())
            img.loadFromData(bytes);
        logo_ = img;
    }
    return *logo_;
}

void CustomerFrame::QuickRep1BeforePrint()
{
    // Every pass from the design, as the old forms started every print from
    // the form as made (a print from the preview then repeats the preview).
    restoreDesign();
    // 1. The kit's preview window has no minimize or maximize button to take
    // away. 2. The running values; 3-6. the rows (the work tables stay as the
    // dispatch wrote them, so they are read once and walked by every pass).
    running.reset();
    // The products the lines look up: the pictures where they print, the
    // kind and name for the qrt layouts' stone summary.
    const bool pictures = memberInfo().productPictures && c_.CheckBox1;
    const bool products = !productsRead_ && (pictures || memberInfo().numbering);
    if (!workRowsRead_ || products) {
        // The work rows and the products in one read; the pictures are
        // decoded once it has ended.
        QVector<QVariantMap> productRows;
        {
            kit::db::Transaction tr(*c_.db, kit::db::EndAction::Rollback);
            const kit::db::Transaction::ReadTogether reading(tr);
            if (!workRowsRead_)
                readWorkRows(tr);
            if (products)
                productRows = readProducts(tr, pictures);
        }
        keepProducts(productRows, pictures);
    }
    tAmbiente.setRows(workRooms_);
    tMovitemp.setRows(workItems_);
    if (memberInfo().numbering && !stones_)
        stones_ = std::make_unique<customer::StoneSummary>(*c_.db, c_.user, [] { kit::ui::showCurrentFailure(); });
    customer::runSetup(*this);
    // 7. The header logo from the program's folder, as the last step.
    // A missing file leaves the header without a logo.
    if (memberInfo().picture == customer::HeaderPicture::LogoFile) {
        if (!logoFile_) {
            QImage img;
            const QString path = logoPath(c_);
            if (QFile::exists(path))
                img.load(path);
            logoFile_ = img;
        }
        controlAs<Image>(QString::fromLatin1(memberInfo().pictureName))->picture = *logoFile_;
    }
}

void CustomerFrame::QuickRep1AfterPrint() {}

}  // namespace printing::layouts
