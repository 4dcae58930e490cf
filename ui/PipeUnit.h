/*
 * Declares the pipe-flow window, a plain top-level widget with only a constructor.
 */
#pragma once

#include <QWidget>

class TPipeForm : public QWidget
{
    Q_OBJECT

public:
    TPipeForm();
};
