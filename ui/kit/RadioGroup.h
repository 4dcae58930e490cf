#pragma once

#include <QGroupBox>

#include <functional>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio items, one of which may be chosen. The chosen handler runs when an
// item becomes checked by any means (mouse, keyboard, a screen reader's action); clearing the
// choice from code runs nothing.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    RadioGroup(QWidget *parent, const char *name, const QString &caption, const QStringList &items);

    int ItemIndex() const; // -1 when no item is chosen
    void ClearChoice();
    QRadioButton *Item(int index) const;

    void OnChosen(std::function<void(int index)> handler);
    void OnEnter(std::function<void()> handler); // the focus enters one of the items

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QButtonGroup *m_group;
    std::function<void()> m_enter;
};
