/*
 * Changes the remembered wish only when told to; drawing is left to derived classes.
 */
#include "services/AdsBanner.h"

void AdsBanner::show(bool remember)
{
    if (remember)
        _visible = true;
}

void AdsBanner::hide(bool remember)
{
    if (remember)
        _visible = false;
}
