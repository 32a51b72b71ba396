/*
 * Defines the global data module pointer, which starts out null.
 */
#include "viewer/ibdm.h"

TIBDataModule* IBDataModule = nullptr;
