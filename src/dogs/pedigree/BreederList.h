#pragma once

#include "kennel/PedigreeTree.h"

class QComboBox;
class QWidget;

/// A list to choose a card from among breeders, each shown with what tells
/// namesakes apart ("Fido (Bracco italiano, 2019)") and carrying its card's
/// position as Qt::UserRole. A label is made when the view asks for it, so
/// a long list costs nothing up front.
QComboBox *breederList(const char *objectName, const QList<Pedigree::Breeder> &breeders, QWidget *parent);
