/*
 * Holds the one explicit instantiation of the banner registry's template, and its global.
 */
#include "src/manager/uimanager/BannerViewRegistry.h"

template class PathRegistry<BannerView>;

engine::Global<BannerViewRegistry> bannerViews;
