#pragma once
#include <QWidget>
class TNozConForm : public QWidget
{
    Q_OBJECT
public:
    TNozConForm();
};
