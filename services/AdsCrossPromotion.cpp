/*
 * Fetches a promoted app's picture and shows it in a pop-up over the running scene. The
 * constructor sends the request; the reply, routed through AdsManager, is checked and decoded, and
 * createAds then builds the node tree and calls show. _layer being set marks the pop-up as built,
 * while _showing marks it as open and lets its buttons act. Opening and closing cover and uncover
 * the banners through AdsManager without changing which ones the game wants.
 */
#include "services/AdsCrossPromotion.h"

#include "core/LocaleManager.h"
#include "engine/actions/Call.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/assets/Image.h"
#include "engine/assets/Texture.h"
#include "engine/base/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/AdsManager.h"
#include "services/AdsUrl.h"

namespace
{
constexpr int HTTP_OK = 200;
constexpr float CLOSE_INSET_X = 10.0f;
constexpr float CLOSE_INSET_Y = 20.0f;
constexpr float PICTURE_BOTTOM = 40.0f;
constexpr engine::Vec2 BOTTOM_MIDDLE{0.5f, 0.0f};

// A clear one-point button stretched over a target, without the press zoom.
engine::ui::Button* createCover(float width, float height)
{
    engine::ui::Button* cover = engine::ui::Button::create(AdsCrossPromotion::CLEAR_PICTURE);
    if (cover == nullptr)
        return nullptr;
    cover->setPressZoomEnabled(false);
    // The picture is one point each way, so the scale is the size: a target of 300 by 200 gets
    // scales 300 and 200.
    cover->setScaleX(width);
    cover->setScaleY(height);
    return cover;
}

bool decodePicture(const engine::HttpResponse& response, engine::Image& image)
{
    const std::vector<char>& data = response.data();
    if (!image.initWithData(reinterpret_cast<const unsigned char*>(data.data()), data.size()))
        return false;
    // The sides are known only after decoding. Exactly 2048 passes; 2049 on either side rejects
    // the picture.
    return image.width() <= AdsCrossPromotion::MAX_PICTURE_SIDE &&
           image.height() <= AdsCrossPromotion::MAX_PICTURE_SIDE;
}
} // namespace

AdsCrossPromotion::AdsCrossPromotion(const std::string& pictureUrl, const std::string& pageUrl)
    : _url(pageUrl)
{
    const std::optional<AdsUrl::Origin> origin = AdsUrl::parse(pictureUrl);
    // With no usable host no request goes out, so no reply comes to build the pop-up.
    if (!origin || origin->_host.empty())
        return;
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(pictureUrl);
    request->setTag(PICTURE_TAG);
    // The reply may arrive after a test has replaced the manager: it goes to whichever pop-up
    // the manager holds then.
    request->setCompletion(
        [](engine::HttpClient* client, engine::HttpResponse* response)
        {
            // existingInstance, since a late reply must not bring a destroyed manager back to
            // life. The lambda holds no pointer to this object, which may be gone by then.
            AdsManager* manager = AdsManager::existingInstance();
            if (manager != nullptr && manager->getCrossPromotion() != nullptr)
                manager->getCrossPromotion()->onAdsImageHttpRequestCompleted(client, response);
        });
    engine::HttpClient::instance()->send(request);
}

AdsCrossPromotion::~AdsCrossPromotion()
{
    // The scene holds the layer as a child as well, so letting go of _layer alone would leave it
    // on screen with buttons that call a destroyed object.
    if (_layer)
        _layer->removeFromParent();
}

void AdsCrossPromotion::onAdsImageHttpRequestCompleted(engine::HttpClient*,
                                                       engine::HttpResponse* response)
{
    // A failed transfer or a body over 4 MiB gives no pop-up, whereas a body that merely cannot be
    // decoded goes on without a picture. A set _layer means that an earlier reply already built
    // it.
    if (_layer || response == nullptr || !response->succeeded() ||
        response->responseCode() != HTTP_OK || response->data().size() > MAX_PICTURE_BYTES)
        return;
    engine::Image image;
    const bool decoded = decodePicture(*response, image);
    createAds(decoded ? &image : nullptr);
}

void AdsCrossPromotion::createAds(const engine::Image* image)
{
    // Built before _layer is set, so a failure leaves the object unbuilt, and show and hide then
    // do nothing.
    engine::Node* frame = createFrame();
    if (frame == nullptr)
    {
        engine::logTag("ads", "cross promotion skipped: its frame or close button is missing");
        return;
    }
    const engine::Director& director = engine::Director::instance();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size size = director.visibleSize();
    _layer = engine::Node::create();
    // Starts at nothing so that show can grow it to full size. Its children are placed around this
    // centre point.
    _layer->setScale(0.0f);
    _layer->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
    // Swallows the taps behind the pop-up.
    if (engine::ui::Button* blocker = createCover(origin.x + size.width, origin.y + size.height))
    {
        blocker->setPosition(0.0f, 0.0f);
        blocker->onClick([this](engine::ui::Widget*) { blockBtnCallback(); });
        _layer->addChild(blocker);
    }
    _layer->addChild(frame);
    if (image != nullptr)
        addPicture(frame, *image);
    show();
}

engine::Node* AdsCrossPromotion::createFrame()
{
    engine::Sprite* frame = LocaleManager::getInstance()->getSprite(FRAME_KEY, false);
    if (frame == nullptr || frame->contentSize().width <= 0.0f ||
        frame->contentSize().height <= 0.0f)
        return nullptr;
    frame->setPosition(0.0f, 0.0f);
    // The blocker swallows every tap, so a pop-up without a close button would lock the game.
    engine::ui::Button* close = engine::ui::Button::create("btn_close_off.png", "btn_close_on.png",
                                                           "", engine::TextureKind::SHEET);
    if (close == nullptr || close->contentSize().width <= 0.0f ||
        close->contentSize().height <= 0.0f)
        return nullptr;
    // Needs the sizes checked above: a frame of 600 by 800 puts the button at 590, 780, near the
    // top right corner.
    close->setPosition(frame->contentSize().width - CLOSE_INSET_X,
                       frame->contentSize().height - CLOSE_INSET_Y);
    close->onClick([this](engine::ui::Widget*) { closeBtnCallback(); });
    frame->addChild(close);
    return frame;
}

// Each early return leaves the frame with its close button, only without picture or link.
void AdsCrossPromotion::addPicture(engine::Node* frame, const engine::Image& image)
{
    engine::Texture* texture = engine::Texture::createWithImage(image);
    if (texture == nullptr)
        return;
    engine::Sprite* picture = engine::Sprite::createWithTexture(texture);
    if (picture == nullptr)
        return;
    picture->setAnchorPoint(BOTTOM_MIDDLE);
    picture->setPosition(frame->contentSize().width * 0.5f, PICTURE_BOTTOM);
    frame->addChild(picture);
    const engine::Size pictureSize = picture->contentSize();
    if (engine::ui::Button* link = createCover(pictureSize.width, pictureSize.height))
    {
        // The link is the picture's child, so it is centred in the picture's own coordinates: 200,
        // 150 for a picture of 400 by 300.
        link->setPosition(pictureSize.width / 2, pictureSize.height / 2);
        link->onClick([this](engine::ui::Widget*) { adsBtnCallback(); });
        picture->addChild(link);
    }
}

void AdsCrossPromotion::show()
{
    if (!_layer || _showing)
        return;
    _showing = true;
    _layer->removeFromParent();
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (scene == nullptr)
        return;
    scene->addChild(_layer.get(), AdsManager::AD_Z_ORDER);
    // presented runs first, so the banners are covered before the pop-up grows; EaseBackOut
    // carries it slightly past full size before it settles.
    _layer->runAction(engine::Sequence::create(
        engine::Call::create([this] { presented(); }), engine::Show::create(),
        engine::EaseBackOut::create(engine::ScaleTo::create(ANIMATION_SECONDS, 1.0f)), nullptr));
}

void AdsCrossPromotion::hide()
{
    if (!_layer)
        return;
    // Cleared before the shrink starts, so a second tap within its 0.3 seconds finds the buttons
    // inactive.
    _showing = false;
    if (_layer->parent() == nullptr)
        return;
    _layer->runAction(engine::Sequence::create(
        engine::EaseBackIn::create(engine::ScaleTo::create(ANIMATION_SECONDS, 0.0f)),
        engine::Call::create(
            [this]
            {
                _layer->removeFromParent();
                dismissed();
            }),
        nullptr));
}

void AdsCrossPromotion::presented()
{
    AdsManager::getInstance()->hideBanner(false);
}

void AdsCrossPromotion::dismissed()
{
    AdsManager::getInstance()->showBanner(false);
}

// Empty, since the button's only work is to catch the tap.
void AdsCrossPromotion::blockBtnCallback() {}

void AdsCrossPromotion::closeBtnCallback()
{
    if (_showing)
        hide();
}

void AdsCrossPromotion::adsBtnCallback()
{
    if (!_showing)
        return;
    hide();
    // leaveForUrl marks the coming pause as the ad's own and refuses addresses that are not
    // browsable.
    AdsManager::getInstance()->leaveForUrl(_url);
}
