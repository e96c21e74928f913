// The program's style draws group box frames and tab widget panes from patches: they look as the
// platform style draws them, enabled and disabled, titled or not.
#include "ui/QuickFrameStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace Tavrik;

namespace {

// A tab widget with a titled and an untitled group box on its page, drawn in `style` (the
// application's when null).
std::unique_ptr<QTabWidget> framesIn(QStyle* style)
{
    auto tabs = std::make_unique<QTabWidget>();
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* titled = new QGroupBox(QStringLiteral("Setting"), page);
    titled->setMinimumHeight(150);
    auto* plain = new QGroupBox(page);
    plain->setMinimumHeight(120);
    layout->addWidget(titled);
    layout->addWidget(plain);
    tabs->addTab(page, QStringLiteral("Page"));
    tabs->resize(360, 360);
    if (style)
        for (QWidget* widget : std::initializer_list<QWidget*>{tabs.get(), page, titled, plain})
            widget->setStyle(style);
    return tabs;
}

struct Difference
{
    int pixels = 0;
    int worst = 0;
};

Difference compare(const QImage& a, const QImage& b)
{
    Difference difference;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int channel = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                          std::abs(qBlue(p) - qBlue(q))});
            difference.pixels += channel > 0 ? 1 : 0;
            difference.worst = std::max(difference.worst, channel);
        }
    return difference;
}

} // namespace

TEST(QuickFrameStyle, FramesLookAsThePlatformStyleDrawsThem)
{
    Ui::QuickFrameStyle::install();
    Ui::QuickFrameStyle::install(); // once is enough
    auto* style = qobject_cast<Ui::QuickFrameStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    std::unique_ptr<QStyle> platform(QStyleFactory::create(style->baseStyle()->name()));
    ASSERT_NE(platform, nullptr);
    auto quick = framesIn(nullptr);
    auto plain = framesIn(platform.get());
    for (QTabWidget* tabs : {quick.get(), plain.get()}) {
        tabs->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tabs));
    }
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        quick->setEnabled(enabled);
        plain->setEnabled(enabled);
        QApplication::processEvents();
        const QImage drawn = quick->grab().toImage();
        const QImage expected = plain->grab().toImage();
        ASSERT_EQ(drawn.size(), expected.size());
        const Difference difference = compare(drawn, expected);

        // The style stretches its pictures smoothly: a level here and there near a corner.
        EXPECT_LE(difference.worst, 2);
        EXPECT_LT(difference.pixels, drawn.width() * drawn.height() / 50);
    }
}
