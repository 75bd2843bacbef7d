#include "registers/products/ProductRegister.h"

#include "registers/pattern/RowHold.h"
#include "registers/products/ProductUse.h"

#include "kit/db/Error.h"

#include "registers/pattern/History.h"
#include "registers/products/ProductChangeLog.h"
#include "registers/products/ProductColumns.h"

#include "kit/db/Query.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

#include <QDateTime>

namespace registers {

using kit::db::DataSet;
using kit::ui::prompts;

namespace {

QDateTime today()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0));
}

QStringList column(kit::db::Transaction& tr, const QString& sql, const QString& field)
{
    QStringList out;
    kit::db::Query q(tr, sql);
    for (q.open(); !q.eof(); q.next())
        out << q.field(field).asString();
    return out;
}

double lastQuote(kit::db::Transaction& tr, const QString& sql)
{
    // The box shows the latest quote with two decimals, and the price
    // composition reads it from there.
    return PriceComposition::round2(kit::db::scalar(tr, sql).toDouble());
}

}  // namespace

RegisterSpec ProductRegister::spec()
{
    RegisterSpec s;
    s.table = QStringLiteral("PRODUTOS");
    s.listSql = QStringLiteral("select CODIGO from PRODUTOS where 1 = 0");  // the kind radios choose the list
    s.generator = QStringLiteral("GEN_PRODUTOS_ID");
    s.rights = {kProdutoInclui, kProdutoAltera, kProdutoExclui};
    s.alterByState = true;
    s.listOpenAtStart = false;
    return s;
}

ProductRegister::ProductRegister(RegisterCore& core, QObject* parent) : QObject(parent), core_(core)
{
    core_.onAppend = [this](DataSet& ds) {
        ds.setValue(QStringLiteral("DTCAD"), today());
        ds.setValue(QStringLiteral("DTALT"), today());
        for (const QString& col : columnsZeroedOnInclude())
            ds.setValue(col, 0.0);
    };
    // The boxes beside the row: a new item starts with none of them, but
    // keeps the kind chosen before "Incluir" and, for a kind bought in a
    // currency, the currency shown; every item made current shows its own.
    core_.declareUnbound({.blank = [this] { blankBoxes(); }, .show = [this] { showRow(); }});
    core_.columnsFromChoice = [this] {
        QStringList columns{QStringLiteral("LINHA")};
        if (kindIsBought(kind_))
            columns << QStringLiteral("ORIGEM");
        return columns;
    };
    core_.checkBeforeSave = [this] { return checkSave(); };
    core_.withinSave = [this](kit::db::Transaction& tr) { writeSaveHistory(tr); };
    core_.withinDelete = [this](kit::db::Transaction& tr) {
        // Asked again inside the delete, the product's row taken first: an
        // item another seat sold while "Confirma a exclusão?" was open, or is
        // writing now, keeps its product.
        holdRow(tr, QStringLiteral("PRODUTOS"), QStringLiteral("CODIGO"), query().value(QStringLiteral("CODIGO")));
        if (sold(query().value(QStringLiteral("CODIGO"))))
            throw kit::db::DbError(kProdutoVendido);
        writeHistory(tr, core_.context(), kHistProdutos,
                     productDeletedText(query().field(QStringLiteral("CODIGO")).asString(),
                                        query().field(QStringLiteral("DESCRICAO")).asString()));
    };
}

void ProductRegister::open()
{
    kit::db::Transaction& tr = core_.transaction();
    columns_ = productColumnsWithoutPicture(tr);
    groups_ =
        column(tr, QStringLiteral("select DESCRICAO from GRUPOS order by DESCRICAO"), QStringLiteral("DESCRICAO"));
    brands_ =
        column(tr, QStringLiteral("select DESCRICAO from MARCAS order by DESCRICAO"), QStringLiteral("DESCRICAO"));
    suppliers_ = column(tr, QStringLiteral("select RAZAO from FORNECEDORES order by RAZAO"), QStringLiteral("RAZAO"));
    dollar_ = lastQuote(tr, QStringLiteral("select first 1 VALOR from DOLAR order by DATA desc, CODIGO desc"));
    euro_ = lastQuote(tr, QStringLiteral("select first 1 VALOR from EURO order by DATA desc, CODIGO desc"));
    Q_EMIT stateChanged();
}

void ProductRegister::close()
{
    core_.cadastroModo.clear();
    kind_ = ProductKind::None;
}

ToolBarState ProductRegister::toolBar() const
{
    if (kind_ == ProductKind::None) {
        ToolBarState s;
        s.sai = true;
        return s;
    }
    return core_.toolBar();
}

bool ProductRegister::editing() const
{
    return core_.query().isEditing();
}

double ProductRegister::number(const QString& field) const
{
    return core_.query().field(field).asDouble();
}

void ProductRegister::listKind(ProductKind k)
{
    listed_ = k;
    DataSet& q = query();
    q.close();
    q.setSql(QStringLiteral("select %1 from PRODUTOS where LINHA = :L order by DESCRICAO").arg(columns_));
    q.bind(QStringLiteral("L"), linhaOf(k));
    q.open();
    q.first();
}

void ProductRegister::chooseKind(ProductKind k)
{
    if (k == kind_ || k == ProductKind::None || k == ProductKind::Inativo)
        return;
    // While a new row is included the kind radios are closed.
    if (core_.cadastroModo == u"1" && editing())
        return;
    kind_ = k;
    if (core_.cadastroModo != u"2") {
        listKind(k);
        showRow();
    } else if (editing()) {
        // The row being changed becomes an item of the new kind: the terms
        // that kind does not use are cleared, and the save writes its LINHA.
        // A kind chosen by mistake and left for another gives back what it
        // cleared and the other uses, while the box still holds the nothing
        // the mistake put there: a value typed since is the user's.
        const QStringList reset = columnsResetByKind(k);
        for (const QString& col : zeroedByKind_.keys())
            if (!reset.contains(col)) {
                const QVariant kept = zeroedByKind_.take(col);
                const QVariant now = query().value(col);
                if (now.isNull() || now.toDouble() == 0.0)
                    query().setValue(col, kept);
            }
        for (const QString& col : reset) {
            if (!zeroedByKind_.contains(col))
                zeroedByKind_.insert(col, query().value(col));
            query().setValue(col, 0.0);
        }
    }
    Q_EMIT stateChanged();
}

void ProductRegister::blankBoxes()
{
    const CostCurrency shown = boxes.currency;
    boxes = Boxes{};
    // Only a kind bought in a currency keeps the one shown.
    if (kindIsBought(kind_))
        boxes.currency = shown;
    picture_.clear();
    // A new item bought in a currency shows its symbol; nothing is converted
    // before a cost is typed.
    if (!editing() || !kindIsBought(kind_))
        label28_ = QStringLiteral("R$");
    label10_.clear();
    Q_EMIT rowShown();
}

void ProductRegister::showRow()
{
    const DataSet& q = query();
    if (!q.isActive() || q.isEmpty()) {
        blankBoxes();
        return;
    }
    boxes.grupo = q.field(QStringLiteral("GRUPO")).asString();
    boxes.marca = q.field(QStringLiteral("MARCA")).asString();
    boxes.fornecedor = q.field(QStringLiteral("FORNECEDOR")).asString();
    boxes.localEstoque = q.field(QStringLiteral("LOCAL_ESTOQUE")).asString();
    boxes.custo = PriceComposition::round2(number(QStringLiteral("CUSTO")));
    const QString origem = q.field(QStringLiteral("ORIGEM")).asString().trimmed();
    if (origem == u"1" || origem == u"2" || origem == u"3")
        boxes.currency = currencyOfOrigem(origem);
    boxes.naoUsarIndice = q.field(QStringLiteral("APLICACAO")).asString() == u"X";
    // A row being edited keeps the picture it shows.
    if (!q.isEditing())
        picture_ = productPicture(core_.transaction(), q.value(QStringLiteral("CODIGO")));
    updateLabels();
    Q_EMIT rowShown();
}

void ProductRegister::updateLabels()
{
    const DataSet& q = query();
    const bool stored = q.isActive() && !q.isEmpty();
    const bool foreignRow =
        stored && currencyOfOrigem(q.field(QStringLiteral("ORIGEM")).asString()) != CostCurrency::Real;
    // A row stored in reais shows no conversion until it is saved in the new
    // currency.
    if (!foreignRow || boxes.currency == CostCurrency::Real) {
        label28_ = QStringLiteral("R$");
        label10_.clear();
        return;
    }
    const double quote = boxes.currency == CostCurrency::Dolar ? dollar_ : euro_;
    label28_ = currencySymbol(boxes.currency);
    label10_ = QStringLiteral("R$") + kit::text::formatFloat(QStringLiteral("############,0.00"), quote * boxes.custo);
}

void ProductRegister::setCurrency(CostCurrency c)
{
    boxes.currency = c;
    if (editing()) {
        updateLabels();
        Q_EMIT rowShown();
    }
}

bool ProductRegister::inclui()
{
    if (kind_ == ProductKind::None)
        return false;
    if (!core_.inclui())
        return false;
    // A new row keeps the kind chosen before Incluir (the pattern blanked
    // the rest).
    kindRadiosEnabled_ = false;
    compositionEnabled_ = true;
    Q_EMIT stateChanged();
    return true;
}

bool ProductRegister::altera()
{
    if (kind_ == ProductKind::None)
        return false;
    if (!core_.altera())
        return false;
    zeroedByKind_.clear();
    query().setValue(QStringLiteral("DTALT"), today());
    compositionEnabled_ = true;
    Q_EMIT stateChanged();
    return true;
}

bool ProductRegister::sold(const QVariant& code)
{
    if (code.isNull() || !code.isValid())
        return false;
    // Read now, not from a list loaded when the register opened: an item
    // another seat sold since then is protected too.
    return productSold(core_.transaction(), code.toLongLong());
}

bool ProductRegister::exclui()
{
    if (kind_ == ProductKind::None || !core_.testRight(TagExclui))
        return false;
    if (!query().isActive() || query().isEmpty())
        return false;
    if (sold(query().value(QStringLiteral("CODIGO")))) {
        prompts().information(kProdutoVendido);
        return false;
    }
    return core_.manutencao(TagExclui);
}

bool ProductRegister::checkSave()
{
    DataSet& q = query();
    if (q.field(QStringLiteral("DESCRICAO")).asString().trimmed().isEmpty()) {
        prompts().information(kDescricaoObrigatoria);
        Q_EMIT focusBox(QStringLiteral("DESCRICAO"));
        return false;
    }
    if (q.field(QStringLiteral("UN")).asString().trimmed().isEmpty()) {
        prompts().information(kUnidadeObrigatoria);
        Q_EMIT focusBox(QStringLiteral("UN"));
        return false;
    }
    q.setValue(QStringLiteral("GRUPO"), boxes.grupo);
    q.setValue(QStringLiteral("MARCA"), boxes.marca);
    q.setValue(QStringLiteral("FORNECEDOR"), boxes.fornecedor);
    q.setValue(QStringLiteral("LOCAL_ESTOQUE"), boxes.localEstoque);
    q.setValue(QStringLiteral("CUSTO"), boxes.custo);
    if (q.field(QStringLiteral("C_FABRICANTE")).asString().isEmpty())
        q.setValue(QStringLiteral("C_FABRICANTE"), QStringLiteral("0"));
    q.setValue(QStringLiteral("LINHA"), linhaOf(kind_));
    // Services and labour are priced in reais: whatever the currency radios
    // show (they are closed for them), they are stored in reais.
    q.setValue(QStringLiteral("ORIGEM"), kindIsBought(kind_) ? origemOf(boxes.currency) : origemOf(CostCurrency::Real));
    q.setValue(QStringLiteral("APLICACAO"), boxes.naoUsarIndice ? QStringLiteral("X") : QString());
    changeList_ = productChangeList([&q](const QString& c) { return q.oldValue(c); },
                                    [&q](const QString& c) { return q.value(c); });
    return true;
}

void ProductRegister::writeSaveHistory(kit::db::Transaction& tr)
{
    const QString code = query().field(QStringLiteral("CODIGO")).asString();
    const QString description = query().field(QStringLiteral("DESCRICAO")).asString();
    if (core_.cadastroModo == u"1")
        writeHistory(tr, core_.context(), kHistProdutos, productIncludedText(code, description));
    else if (core_.cadastroModo == u"2")
        writeHistory(tr, core_.context(), kHistProdutos, productChangedText(code, description, changeList_));
}

void ProductRegister::afterEdit()
{
    zeroedByKind_.clear();
    kindRadiosEnabled_ = true;
    compositionEnabled_ = false;
    boxes.target = 0;
    Q_EMIT stateChanged();
}

bool ProductRegister::grava()
{
    if (!editing())
        return false;
    const bool done = core_.grava();
    // Saved, or put back to what the database holds after a failed commit.
    if (!editing())
        afterEdit();
    // A change that turned the item into another kind: the list is of that
    // kind now, standing on the item saved, so the kind chosen for it never
    // carries over into the next item changed.
    if (done && kind_ != listed_) {
        const QVariant code = query().value(QStringLiteral("CODIGO"));
        listKind(kind_);
        query().locate(QStringLiteral("CODIGO"), code);
        Q_EMIT stateChanged();
    }
    return done;
}

bool ProductRegister::cancela()
{
    if (!editing())
        return false;
    if (!core_.manutencao(TagCancela))
        return false;
    core_.cadastroModo.clear();
    afterEdit();
    // The register shows its current row and checks that row's kind, which
    // lists that kind again from its first row; with no row at all no kind
    // is chosen any more.
    const DataSet& q = query();
    const ProductKind rowKind =
        q.isActive() && !q.isEmpty() ? kindOfLinha(q.field(QStringLiteral("LINHA")).asString()) : ProductKind::None;
    kind_ = ProductKind::None;
    chooseKind(rowKind);
    Q_EMIT stateChanged();
    return true;
}

void ProductRegister::searched(const QVariant& key, const QString& dialogLinha)
{
    const ProductKind k = kindOfLinha(dialogLinha);
    if (k == ProductKind::Inativo) {
        // Taken out of use (perhaps by this very search): not deleted, and
        // in no list of a kind.
        core_.setAlterEnabled(true);
    } else {
        // The list of the item's kind first: the search may have brought it
        // back as another kind than the register listed. A row no longer in
        // the table is told gone by the pattern.
        chooseKind(k);
        core_.searched(key);
    }
    // The row the search stands on, even where the list stood on it.
    showRow();
    Q_EMIT stateChanged();
}

void ProductRegister::dateBoxEntered()
{
    if (core_.cadastroModo == u"1" && editing())
        query().setValue(QStringLiteral("DTCAD"), today());
}

CompositionTerms ProductRegister::terms() const
{
    CompositionTerms t;
    t.kind = kind_;
    t.currency = boxes.currency;
    t.cost = boxes.custo;
    t.dollarQuote = dollar_;
    t.euroQuote = euro_;
    t.freight = number(QStringLiteral("FRETE"));
    t.loss = number(QStringLiteral("PERDA"));
    t.tax = number(QStringLiteral("ICMS_D"));
    t.margin = number(QStringLiteral("GANHO"));
    t.commission = number(QStringLiteral("COMISSAO1"));
    t.discount = number(QStringLiteral("AD_DESCONTO"));
    t.specialMargin = number(QStringLiteral("OUTROS"));
    return t;
}

bool ProductRegister::compose()
{
    if (!editing())
        return false;
    const Composition r = PriceComposition::compose(terms());
    if (!r.refusal.isEmpty()) {
        prompts().information(r.refusal);
        return false;
    }
    DataSet& q = query();
    boxes.target = 0;
    if (q.field(QStringLiteral("OUTROS")).isNull())
        q.setValue(QStringLiteral("OUTROS"), 0.0);
    if (r.salePrice)
        q.setValue(QStringLiteral("VL_VENDA"), *r.salePrice);
    q.setValue(QStringLiteral("GANHO_LIQ"), r.netMargin);
    if (r.specialPrice)
        q.setValue(QStringLiteral("PR_VENDA_E"), *r.specialPrice);
    Q_EMIT rowShown();
    if (!r.specialRefusal.isEmpty())
        prompts().information(r.specialRefusal);
    return true;
}

bool ProductRegister::fromTarget()
{
    if (!editing())
        return false;
    const TargetPrice r = PriceComposition::fromTarget(terms(), boxes.target, number(QStringLiteral("PR_VENDA_E")));
    DataSet& q = query();
    if (r.specialMargin)
        q.setValue(QStringLiteral("OUTROS"), *r.specialMargin);
    if (r.margin)
        q.setValue(QStringLiteral("GANHO"), *r.margin);
    if (r.targetCleared) {
        boxes.target = 0;
        Q_EMIT rowShown();
        Q_EMIT focusSave();
    }
    if (!r.refusal.isEmpty()) {
        prompts().information(r.refusal);
        return false;
    }
    q.setValue(QStringLiteral("VL_VENDA"), r.salePrice ? *r.salePrice : number(QStringLiteral("VL_VENDA")));
    q.setValue(QStringLiteral("GANHO_LIQ"), r.netMargin.value_or(0.0));
    return true;
}

void ProductRegister::purchaseCost(const QString& purchaseShown)
{
    if (!editing())
        return;
    const PurchaseCost r = PriceComposition::purchaseCost(
        purchaseShown, number(QStringLiteral("PR_COMPRA")), number(QStringLiteral("PR_ICMS_C")),
        number(QStringLiteral("PR_IPI")), number(QStringLiteral("PR_OUTROS")));
    if (r.copyCostToPurchase)
        query().setValue(QStringLiteral("PR_COMPRA"), boxes.custo);
    else
        boxes.custo = r.cost;
    Q_EMIT rowShown();
}

QString ProductRegister::leftCompositionBox(const QString& text)
{
    return sortsBeforeZero(text) ? QStringLiteral("0,00") : text;
}

}  // namespace registers
