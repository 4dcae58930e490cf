#pragma once

#include <QWidget>

#include <initializer_list>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;
namespace Pictures {
class View;
}

// Steam flow through a convergent nozzle: the throat state, choked or not.
class TNozConForm : public QWidget
{
    Q_OBJECT

public:
    TNozConForm();

    // A unit label's text in each system.
    struct UnitText
    {
        const char *label;
        const char *si;
        const char *imperial;
    };

    // Replaced in the convergent-divergent window.
    virtual void RadioGroup1Click();
    virtual void CalcBtnClick();

    void CloseBtnClick();

    int IsSI = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Enter in an input moves the focus on.
    void AdvanceOnEnter(QLineEdit *edit);

    QLabel *label(const char *name) const;
    QLineEdit *edit(const char *name) const;
    double Read(QLineEdit *field) const;
    void Write(QLabel *label, double value) const;
    void WriteText(QLabel *label, const std::string &text) const;
    void ChooseUnits(std::initializer_list<const char *> toClear,
                     std::initializer_list<std::initializer_list<UnitText>> units);
    // Tooltips on the inputs: the quantity, its unit in the chosen system and what is accepted.
    void DescribeInputs();
    // The dryness with the superheat rule applied, shown back in UpDf when it changes.
    double DrynessForSuperheat(double dryness, double superheat);

    RadioGroup *RadioGroup1;
    QPushButton *CalcBtn;
    QPushButton *CloseBtn;
    QLineEdit *UpPress, *UpDf, *UpSup, *ThDia, *DPres;
    Pictures::View *Image1;

    static const std::initializer_list<UnitText> ThroatUnits;

private:
    void createControls();
};
