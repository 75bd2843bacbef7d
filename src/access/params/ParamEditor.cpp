/*
 * Holds the state of a parameter editor apart from its widgets: which boxes are checked or enabled
 * and the text of the edits, keyed by box name or column. load() fills it from the stored rows,
 * setChecked() carries a change through the interlocks in rules(), and callbacks tell the window
 * what moved. changes() turns the state back into column values, and saved() makes the rows after
 * a save the new baseline. Snapshots of texts and checks tell what this seat has changed since,
 * which reload() lays over another seat's save.
 */
#include "access/params/ParamEditor.h"

#include "kit/text/Format.h"
#include "kit/ui/RealEdit.h"

#include <cmath>
#include <stdexcept>

namespace admin::params {

namespace {

const QString kDefinirTamanho = controle1Box(52);
const QString kComConferencia = controle1Box(1);
const QString kBaixaNaAutorizacao = controle1Box(11);
const QString kDescontarRt = controle1Box(18);
const QString kNaoPagarRtMo = controle1Box(19);
const QString kServicosAEntregar = controle1Box(51);
const QString kColocacaoManual = controle1Box(10);
const QString kCriarPastas = controleBox(48);
const QString kNaoAdicionarRt = flagBox(QStringLiteral("CL"));

QStringList budgetModels()
{
    QStringList l;
    for (int m = 1; m <= 7; ++m)
        l << budgetModelBox(m);
    return l;
}

// The boxes that exclude each other, group by group.
const QVector<QStringList>& exclusiveGroups()
{
    // At most one box of a group stays checked. controle1Box(52) is also kDefinirTamanho, so
    // ticking position 30 or 41 unticks it and thereby locks the two label size edits.
    static const QVector<QStringList> groups{
        budgetModels(),
        {kModA, kModB, kModC},
        {kCodCadastro, kCodFabricante},
        {controleBox(40), controleBox(42), controle1Box(39)},
        {controle1Box(30), controle1Box(41), controle1Box(52)},
        {controle1Box(53), controle1Box(58)},
    };
    return groups;
}

// Options whose change the operator makes clears the budget models that
// cannot print them (models 4 and 7 can).
bool clearsBudgetModels(const QString& box)
{
    for (int p : {31, 47, 55, 70, 74})
        if (box == controle1Box(p))
            return true;
    return false;
}

// PARAM columns kept as integers and typed as plain text.
bool isIntegerText(const QString& column)
{
    return column == QLatin1String("NPARC") || column == QLatin1String("ANOI") || column == QLatin1String("ANOF") ||
           column == QLatin1String("TABDEF");
}

bool isFinancing(const QString& column)
{
    if (column == QLatin1String("TAC"))
        return true;
    if (column.size() < 2 || column.at(0) != QLatin1Char('I'))
        return false;
    bool ok = false;
    const int n = column.mid(1).toInt(&ok);
    return ok && n >= 1 && n <= 12;
}

// A whole number as a number box shows it ("1.760"); anything else is the
// conversion error that stops the save.
int wholeNumber(const QString& text)
{
    const std::optional<double> v = kit::text::parseFloat(text);
    // A fraction such as two and a half fails the floor test, and the bound keeps the cast within
    // int; as it is tested on the absolute value, -2147483648 is refused as well.
    if (!v || std::floor(*v) != *v || std::abs(*v) > 2147483647.0)
        throw std::invalid_argument(
            QStringLiteral("'%1' não é um valor inteiro válido").arg(text.trimmed()).toStdString());
    return static_cast<int>(*v);
}

QString shown(const EditSpec& e, const QVariant& v)
{
    switch (e.kind) {
    case EditKind::Number: return kit::ui::RealEdit::format(v.toDouble(), e.decimals);
    case EditKind::Integer: return kit::ui::RealEdit::format(v.toDouble(), 0);
    case EditKind::Text:
    case EditKind::Combo: return v.isNull() ? QString() : v.toString();
    }
    return {};
}

}  // namespace

// Only boxes and edits that this editor has get an entry, and the keys of checked_ and text_ then
// decide what exists: setChecked, setText, putText and setEditEnabled ignore a name without one.
// Boxes start unchecked and edits empty.
ParamEditor::ParamEditor(Editor editor, const QString& companyCnpj) : editor_(editor), cnpj_(companyCnpj)
{
    for (const BoxSpec& b : boxSpecs())
        if (hasBox(editor_, b))
            checked_.insert(b.name(), false);
    // As the form was drawn: the RT discount waits for "Não adicionar RT",
    // one option is never to be changed here.
    enabled_.insert(kDescontarRt, false);
    enabled_.insert(controleBox(37), false);
    for (const EditSpec& e : editSpecs()) {
        if (!params::hasEdit(editor_, e))
            continue;
        text_.insert(e.column, {});
        editEnabled_.insert(e.column, !e.lockedUntilAlterar);
    }
    // These three follow a box: rules() unlocks PZ_ENTREGA with kServicosAEntregar and the two
    // label sizes with kDefinirTamanho.
    editEnabled_.insert(QStringLiteral("PZ_ENTREGA"), false);
    editEnabled_.insert(QStringLiteral("ETI_COMP"), false);
    editEnabled_.insert(QStringLiteral("ETI_ALTU"), false);
}

bool ParamEditor::visible(const QString& box) const
{
    const BoxSpec* b = findBox(box);
    return b && showsBox(editor_, *b);
}

QString ParamEditor::caption(const QString& box) const
{
    if (box == kColocacaoManual && cnpj_ == kFreightCnpj)
        return QStringLiteral("Calculo de Frete Automico");
    const BoxSpec* b = findBox(box);
    return b ? b->caption : QString();
}

bool ParamEditor::editVisible(const QString& column) const
{
    const EditSpec* e = findEdit(column);
    if (!e || !params::hasEdit(editor_, *e) || e->hidden || isHiddenPage(e->page))
        return false;
    if (column == QLatin1String("VLFRETE") || column == QLatin1String("INDFRETE"))
        return showsFreight();
    if (column == QLatin1String("NDIASEXEC"))
        return showsExecutionDays();
    return true;
}

bool ParamEditor::showsRtTable() const
{
    return editor_ == Editor::Parametro && cnpj_ == kRtTableCnpj;
}

bool ParamEditor::showsFreight() const
{
    return editor_ == Editor::Parametro && cnpj_ == kFreightCnpj;
}

bool ParamEditor::showsExecutionDays() const
{
    // Config shows them whatever the company; otherwise the CNPJ has to match.
    return editor_ == Editor::Config || cnpj_ == kExecutionDaysCnpj;
}

Page ParamEditor::firstPage() const
{
    return editor_ == Editor::Parametro ? Page::AgendaMedicao : Page::ContComissoes;
}

// Boxes change through here during a load too, so the interlocks also hold for stored values. The
// early return on an unchanged value ends the recursion with rules(): ticking model 3 while model
// 2 is on unticks 2, and that second call, being an untick, excludes nothing further.
void ParamEditor::setChecked(const QString& box, bool on)
{
    auto it = checked_.find(box);
    if (it == checked_.end() || it.value() == on)
        return;
    // Stored before the callback and the rules, since rules() reads the new state back through
    // checked().
    it.value() = on;
    if (boxChanged)
        boxChanged(box, on);
    rules(box, on);
}

void ParamEditor::rules(const QString& box, bool on)
{
    // Exclusion runs on ticking only, so a group can end with no box checked.
    if (on)
        for (const QStringList& group : exclusiveGroups())
            if (group.contains(box))
                excludeOthers(box, group);

    if (box == kDefinirTamanho) {
        if (on) {
            // Ticking puts the stored sizes back into the edits, over whatever stood there;
            // unticking only locks them.
            putText(QStringLiteral("ETI_COMP"), kit::ui::RealEdit::format(param_.value("ETI_COMP").toDouble(), 2));
            putText(QStringLiteral("ETI_ALTU"), kit::ui::RealEdit::format(param_.value("ETI_ALTU").toDouble(), 2));
        }
        setEditEnabled(QStringLiteral("ETI_COMP"), on);
        setEditEnabled(QStringLiteral("ETI_ALTU"), on);
    }
    if (box == kComConferencia || box == kBaixaNaAutorizacao) {
        // In Parametro, kComConferencia cannot be unticked while kBaixaNaAutorizacao is on: this
        // ticks it again at once. In the other branch the dependence runs backwards: unticking
        // kComConferencia takes kBaixaNaAutorizacao with it, and ticking the latter alone is
        // undone.
        if (editor_ == Editor::Parametro) {
            // stock lowered at the authorisation needs the authorisation
            if (checked(kBaixaNaAutorizacao))
                setChecked(kComConferencia, true);
        } else if (!checked(kComConferencia)) {
            setChecked(kBaixaNaAutorizacao, false);
        }
    }
    if (box == kNaoAdicionarRt) {
        if (on) {
            setBoxEnabled(kDescontarRt, true);
            setBoxEnabled(kNaoPagarRtMo, false);
        } else {
            // Unticked as well as locked, since a locked box would keep its tick and still be
            // saved.
            setChecked(kDescontarRt, false);
            setBoxEnabled(kDescontarRt, false);
            setBoxEnabled(kNaoPagarRtMo, true);
        }
    }
    if (box == kServicosAEntregar)
        setEditEnabled(QStringLiteral("PZ_ENTREGA"), on);
    // Runs on unticking as well as on ticking. It must not run while loading: the stored model is
    // set before the CONTROLE1 positions, and one of these stored on would wipe it.
    if (!loading_ && clearsBudgetModels(box))
        for (int m : {1, 2, 3, 5, 6})
            setChecked(budgetModelBox(m), false);
}

void ParamEditor::excludeOthers(const QString& box, const QStringList& group)
{
    // The others go through setChecked, so their own rules run as well and the window is told of
    // each one that was on.
    for (const QString& other : group)
        if (other != box)
            setChecked(other, false);
}

void ParamEditor::setBoxEnabled(const QString& box, bool on)
{
    if (enabled(box) == on)
        return;
    enabled_.insert(box, on);
    if (boxEnabledChanged)
        boxEnabledChanged(box, on);
}

void ParamEditor::setEditEnabled(const QString& column, bool on)
{
    if (!text_.contains(column) || editEnabled(column) == on)
        return;
    editEnabled_.insert(column, on);
    if (editEnabledChanged)
        editEnabledChanged(column, on);
}

// Stores without calling textChanged, unlike putText, so a window that passes on what was typed is
// not told to write it back.
void ParamEditor::setText(const QString& column, const QString& text)
{
    if (text_.contains(column))
        text_.insert(column, text);
}

void ParamEditor::putText(const QString& column, const QString& text)
{
    if (!text_.contains(column) || text_.value(column) == text)
        return;
    text_.insert(column, text);
    if (textChanged)
        textChanged(column, text);
}

// Expects an editor as constructed, because a budget model, delivery mode or code is only ever
// ticked here, not cleared. Where the stored data has several boxes of a group on, the last one
// set wins: with CONTROLE 40 and 42 both V, ticking 42 unticks 40.
void ParamEditor::load(const QVariantMap& param, const QVariantMap& financa)
{
    param_ = param;
    loading_ = true;
    const auto text = [&](const char* column) { return param.value(QString::fromLatin1(column)).toString(); };

    // For the freight customer the manual installation value is the
    // automatic freight; the stored position decides below.
    if (cnpj_ == kFreightCnpj)
        setChecked(kColocacaoManual, true);

    for (const BoxSpec& b : boxSpecs()) {
        if (b.kind != BoxKind::Flag || !has(b.name()))
            continue;
        // RT is stored as X where the other flags use 1; changes() writes them back by the same
        // rule.
        const QString on = b.column == QLatin1String("RT") ? QStringLiteral("X") : QStringLiteral("1");
        setChecked(b.name(), param.value(b.column).toString() == on);
    }
    const QString entrega = text("ENTREGA");
    if (entrega == QLatin1String("3"))
        setChecked(kModA, true);
    if (entrega == QLatin1String("1"))
        setChecked(kModB, true);
    if (entrega == QLatin1String("2"))
        setChecked(kModC, true);
    // N_DIAS_LIM holds the number of the budget model; 0 or anything else outside 1 to 7 ticks
    // none.
    const int model = param.value(QStringLiteral("N_DIAS_LIM")).toInt();
    if (model >= 1 && model <= 7)
        setChecked(budgetModelBox(model), true);

    // Position 1 of CONTROLE is a letter for the product code, not a switch, which is why the
    // switches start at 2. The V that changes() writes when neither code box is checked ticks
    // nothing here.
    const QString controle = text("CONTROLE");
    const QChar code = kit::text::charAt(controle, 1);
    if (code == QLatin1Char('C'))
        setChecked(kCodCadastro, true);
    if (code == QLatin1Char('F'))
        setChecked(kCodFabricante, true);
    for (int p = 2; p <= 50; ++p) {
        // position 11 is a hidden box that shows "F" as checked
        const QChar c = kit::text::charAt(controle, p);
        setChecked(controleBox(p), p == 11 ? c == QLatin1Char('F') : c == QLatin1Char('V'));
    }
    const QString controle1 = text("CONTROLE1");
    // The same counts as in changes(): 86 positions for Parametro, 84 for the other editor.
    const int last = editor_ == Editor::Parametro ? 86 : 84;
    for (int p = 1; p <= last; ++p)
        setChecked(controle1Box(p), kit::text::charAt(controle1, p) == QLatin1Char('V'));
    if (editor_ == Editor::Config)
        setChecked(kLancChequeCaixa, text("LANCCHEQUECAIXA") == QLatin1String("X"));

    // Once stored on, the stock at the authorisation is not switched off here.
    if (editor_ == Editor::Parametro && checked(kBaixaNaAutorizacao))
        setBoxEnabled(kBaixaNaAutorizacao, false);

    for (const EditSpec& e : editSpecs()) {
        if (!text_.contains(e.column))
            continue;
        // With the box off the sizes stay empty, even when the row holds some.
        if ((e.column == QLatin1String("ETI_COMP") || e.column == QLatin1String("ETI_ALTU")) &&
            !checked(kDefinirTamanho))
            continue;
        const QVariant v = isFinancing(e.column) ? financa.value(e.column) : param.value(e.column);
        putText(e.column, shown(e, v));
    }
    // Taken after all the rules have run, so what the interlocks altered during the load does not
    // count as this seat's change.
    loadedText_ = text_;
    loadedChecked_ = checked_;
    loading_ = false;
}

// Collects the differences from the snapshots, loads the new rows into an editor as constructed,
// and then sets the differences again. The snapshots end up holding the new rows, so changes()
// still sees this seat's edits: with 5 loaded, 7 typed here and 9 saved elsewhere, the edit shows
// 7 against a baseline of 9.
void ParamEditor::reload(const QVariantMap& param, const QVariantMap& financa)
{
    // What this seat changed since its load: every box ticked or unticked
    // (by a click or the rule of one) and every edit typed.
    QVector<QPair<QString, bool>> ticked;
    for (const BoxSpec& b : boxSpecs())
        if (has(b.name()) && checked(b.name()) != loadedChecked_.value(b.name()))
            ticked.append({b.name(), checked(b.name())});
    QHash<QString, QString> typed;
    for (auto it = text_.begin(); it != text_.end(); ++it)
        if (it.value() != loadedText_.value(it.key()))
            typed.insert(it.key(), it.value());

    // The load only checks what is stored on (a model, a code): started over
    // from the screen as drawn, the boxes show the other seat's save. The
    // window redraws every control afterwards.
    ParamEditor drawn(editor_, cnpj_);
    // The assignment below replaces the callbacks along with the rest, so they are moved across
    // first; otherwise the window would hear of no further change.
    drawn.boxChanged = std::move(boxChanged);
    drawn.boxEnabledChanged = std::move(boxEnabledChanged);
    drawn.textChanged = std::move(textChanged);
    drawn.editEnabledChanged = std::move(editEnabledChanged);
    *this = std::move(drawn);
    load(param, financa);

    // Then what this seat changed, over it, as it left it: the interlocks
    // keep the groups whole, and the rule that clears the budget models is
    // not run again (a model re-checked after it stays). The switches the
    // other seat changed and this one did not keep that seat's value.
    loading_ = true;
    // A switch within a group was collected as two entries, the old box off and the new one on.
    // Their order does not matter, because only ticking excludes.
    for (const auto& [box, on] : std::as_const(ticked))
        setChecked(box, on);
    loading_ = false;
    // Texts go after the boxes, so a typed label size replaces the stored one that re-ticking
    // kDefinirTamanho puts in.
    for (auto it = typed.begin(); it != typed.end(); ++it)
        putText(it.key(), it.value());
}

void ParamEditor::alterar()
{
    for (const EditSpec& e : editSpecs())
        if (e.lockedUntilAlterar)
            setEditEnabled(e.column, true);
    // TABDEF is unlocked by name, on top of the edits whose spec marks them; an editor without it
    // is left alone by setEditEnabled.
    setEditEnabled(QStringLiteral("TABDEF"), true);
}

void ParamEditor::lockEdits()
{
    for (const EditSpec& e : editSpecs())
        if (e.lockedUntilAlterar)
            setEditEnabled(e.column, false);
    setEditEnabled(QStringLiteral("TABDEF"), false);
}

QString ParamEditor::refusal() const
{
    if (checked(kCriarPastas) && text(QStringLiteral("DOCIE")).isEmpty())
        return QStringLiteral("Não é possível marcar a opção para criação de pasta, e não informar o caminho");
    // A size of zero counts as not given, and one of the two is enough to refuse.
    if (checked(kDefinirTamanho) && (kit::ui::RealEdit::parse(text(QStringLiteral("ETI_COMP")), 2) == 0 ||
                                     kit::ui::RealEdit::parse(text(QStringLiteral("ETI_ALTU")), 2) == 0))
        return QStringLiteral("É Obrigatório Informar o Tamanho da Etiqueta");
    return {};
}

QString ParamEditor::numberRefusal() const
{
    try {
        // Run for its conversions alone, the result thrown away. A PARAM edit left as loaded is
        // skipped there, so its text is not judged.
        changes();
    } catch (const std::invalid_argument& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QVariant ParamEditor::editValue(const EditSpec& e) const
{
    const QString t = text(e.column);
    switch (e.kind) {
    case EditKind::Number: {
        // Banker's rounding, used below for the validity, sends a half to the even neighbour: 2.5
        // becomes 2 and 3.5 becomes 4.
        const double v = kit::ui::RealEdit::parse(t, e.decimals);
        // the budget validity is typed as a number and kept in days
        if (e.column == QLatin1String("DIAS_ENTREGA"))
            return static_cast<int>(kit::text::roundBankers(v));
        return v;
    }
    case EditKind::Integer: return wholeNumber(t);
    case EditKind::Text:
        if (isIntegerText(e.column))
            return kit::text::strToInt(t);
        return t;
    // An emptied combo gives a null value, where an emptied text gives an empty string.
    case EditKind::Combo: return t.isEmpty() ? QVariant() : QVariant(t);
    }
    return {};
}

QString ParamEditor::switchString(BoxKind kind, int first, int last) const
{
    QString s;
    for (int p = first; p <= last; ++p) {
        // CONTROLE 11 (special price situations) is off after every save
        if (kind == BoxKind::Controle && p == 11) {
            s += QLatin1Char('F');
            continue;
        }
        const QString box = kind == BoxKind::Controle ? controleBox(p) : controle1Box(p);
        s += checked(box) ? QLatin1Char('V') : QLatin1Char('F');
    }
    return s;
}

// PARAM edits go in only when their text differs from the snapshot, so a column another seat saved
// meanwhile is not overwritten with an old value. Flags, switch strings, model and delivery mode
// go in at every save. Throws std::invalid_argument when a whole-number edit cannot be converted.
ParamEditor::Changes ParamEditor::changes() const
{
    Changes c;
    for (const EditSpec& e : editSpecs()) {
        if (!text_.contains(e.column))
            continue;
        if (isFinancing(e.column)) {
            // Financing values go out edited or not; financaEdited names those that differ from
            // the snapshot.
            c.financa.insert(e.column, editValue(e));
            if (text(e.column) != loadedText_.value(e.column))
                c.financaEdited.insert(e.column);
            continue;
        }
        if (text(e.column) == loadedText_.value(e.column))
            continue;
        if (e.column == QLatin1String("ETI_COMP") || e.column == QLatin1String("ETI_ALTU"))
            if (!checked(kDefinirTamanho))
                continue;
        // an emptied instalment count keeps the stored one
        if (e.column == QLatin1String("NPARC") && text(e.column).isEmpty())
            continue;
        c.param.insert(e.column, editValue(e));
    }

    for (const BoxSpec& b : boxSpecs()) {
        if (b.kind != BoxKind::Flag || !has(b.name()))
            continue;
        const QString on = b.column == QLatin1String("RT") ? QStringLiteral("X") : QStringLiteral("1");
        c.param.insert(b.column, checked(b.name()) ? on : QStringLiteral("0"));
    }
    c.param.insert(QStringLiteral("COLOCA"), QStringLiteral("0"));

    // The exclusive group leaves at most one model checked, and 0 stands for none, as load() reads
    // it.
    int model = 0;
    for (int m = 1; m <= 7; ++m)
        if (checked(budgetModelBox(m)))
            model = m;
    c.param.insert(QStringLiteral("N_DIAS_LIM"), model);

    QString code = QStringLiteral("V");
    if (checked(kCodCadastro))
        code = QStringLiteral("C");
    if (checked(kCodFabricante))
        code = QStringLiteral("F");
    // The code letter plus the 49 switches from 2 to 50 make 50 characters, each at the position
    // load() reads it from.
    c.param.insert(QStringLiteral("CONTROLE"), QString(code + switchString(BoxKind::Controle, 2, 50)));
    if (editor_ == Editor::Parametro) {
        c.param.insert(QStringLiteral("CONTROLE1"), switchString(BoxKind::Controle1, 1, 86));
    } else {
        // the dialog rewrites 1 to 84 and keeps the rest as stored
        const QString stored = param_.value(QStringLiteral("CONTROLE1")).toString();
        // mid(84) starts at position 85 counted from 1: a stored string of 86 keeps its last two
        // characters, and one of 84 or fewer adds nothing.
        c.param.insert(QStringLiteral("CONTROLE1"), QString(switchString(BoxKind::Controle1, 1, 84) + stored.mid(84)));
    }

    // The digits must match those in load(): 3 for kModA, 1 for kModB, 2 for kModC and 0 for none.
    QString entrega = QStringLiteral("0");
    if (checked(kModA))
        entrega = QStringLiteral("3");
    if (checked(kModB))
        entrega = QStringLiteral("1");
    if (checked(kModC))
        entrega = QStringLiteral("2");
    c.param.insert(QStringLiteral("ENTREGA"), entrega);

    // Stands after the edit loop, so these zeros replace whatever was typed into JUROS or PAR2.
    if (!checked(flagBox(QStringLiteral("C_JUROS")))) {
        c.param.insert(QStringLiteral("JUROS"), 0.0);
        c.param.insert(QStringLiteral("PAR2"), 0.0);
    }
    if (editor_ == Editor::Config)
        c.param.insert(QStringLiteral("LANCCHEQUECAIXA"),
                       checked(kLancChequeCaixa) ? QStringLiteral("X") : QStringLiteral(" "));
    return c;
}

void ParamEditor::saved(const Changes& c, const QVariantMap& param, const QVariantMap& financa)
{
    param_ = param;
    // What was written fills in only the columns the row lacks; a column present in the row keeps
    // the row's value. param_ must stay complete because later calls take the label sizes and the
    // tail of CONTROLE1 from it.
    for (auto it = c.param.begin(); it != c.param.end(); ++it)
        if (!param_.contains(it.key()))
            param_.insert(it.key(), it.value());
    // Each edit shows what its column now holds, as a load shows it: where
    // the save set it otherwise than typed (the interest zeroed with "Cobrar
    // Juros Diários" off, the validity in whole days) and where another seat
    // saved a column this seat did not change. The next "&Alterar", "&Grava"
    // starts from what is stored.
    const bool noInstalments = text(QStringLiteral("NPARC")).isEmpty();
    for (const EditSpec& e : editSpecs()) {
        if (!text_.contains(e.column) || (noInstalments && e.column == QLatin1String("NPARC")))
            continue;
        if ((e.column == QLatin1String("ETI_COMP") || e.column == QLatin1String("ETI_ALTU")) &&
            !checked(kDefinirTamanho))
            continue;
        const QVariantMap& row = isFinancing(e.column) ? financa : param_;
        if (row.contains(e.column))
            putText(e.column, shown(e, row.value(e.column)));
    }
    // changes() left the stored count alone, and the edit now shows 0. As 0 also enters the
    // snapshot below, the next save does not write it unless it is typed over.
    if (noInstalments)
        putText(QStringLiteral("NPARC"), QStringLiteral("0"));
    // Taken after the edits are redrawn, so the count of this seat's changes starts again from
    // nothing.
    loadedText_ = text_;
    loadedChecked_ = checked_;
}

}  // namespace admin::params
