/*
 * Builds a captioned group of radio buttons whose ids in an exclusive QButtonGroup equal their
 * positions, so the checked id is the chosen index. The group filters each button's events and
 * runs the enter handler when one gains focus.
 */
#include "ui/kit/RadioGroup.h"

#include "ui/kit/Design.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(QWidget *parent, const char *name, const QString &caption,
                       const QStringList &items)
    : QGroupBox(caption, parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(caption);
    // The design's groups are small: tight margins let both items show whole at any scale.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Design::Px(8), 0, Design::Px(4), 0);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto *item = new QRadioButton(items[i], this);
        // Item names follow the group's: a group named units gets unitsItem0, unitsItem1.
        item->setObjectName(QStringLiteral("%1Item%2").arg(objectName()).arg(i));
        item->installEventFilter(this);
        m_group->addButton(item, i);
        layout->addWidget(item);
    }
}

int RadioGroup::ItemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::ClearChoice()
{
    // An exclusive group will not uncheck its checked button, so exclusivity is lifted while all
    // are cleared; no handler sees a check.
    m_group->setExclusive(false);
    for (QAbstractButton *b : m_group->buttons())
        b->setChecked(false);
    m_group->setExclusive(true);
}

QRadioButton *RadioGroup::Item(int index) const
{
    return static_cast<QRadioButton *>(m_group->button(index));
}

void RadioGroup::OnChosen(std::function<void(int)> handler)
{
    connect(m_group, &QButtonGroup::idToggled, this,
            [handler = std::move(handler)](int id, bool checked) {
                if (checked)
                    handler(id);
            });
}

void RadioGroup::OnEnter(std::function<void()> handler)
{
    m_enter = std::move(handler);
}

bool RadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && m_enter)
        m_enter();
    // The event is passed on, not consumed.
    return QGroupBox::eventFilter(watched, event);
}
