// Forced into every core translation unit: the core stays free of the widget module.
// Any widget header defines or uses these names, so including one fails the build.
#pragma once
#pragma GCC poison Q_WIDGETS_EXPORT
