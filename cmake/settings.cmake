# Settings of the build. The defaults are plainly fake and fit the practice hall.

set(TIVRA_CONFIG_SERVER "127.0.0.1" CACHE STRING "Host of the configuration server")
set(TIVRA_WEB_HOST "https://127.0.0.1" CACHE STRING "The product's web host, which serves the advert")
set(TIVRA_SIGNING_SALT "practice-salt-16" CACHE STRING "The 16 characters that sign requests and passwords")
set(TIVRA_SHARING_KEY "practice-sharing-key" CACHE STRING "Key that opens the sharing layer")
set(TIVRA_QQ_APP_ID "practice-qq-id" CACHE STRING "QQ application id")
set(TIVRA_QQ_APP_KEY "practice-qq-key" CACHE STRING "QQ application key")
set(TIVRA_WECHAT_APP_ID "practice-wechat-id" CACHE STRING "WeChat application id")
set(TIVRA_WEB_SITE "http://127.0.0.1:8012" CACHE STRING "The product's web site, with its contact and privacy pages")
set(TIVRA_MOBILE_SITE "http://127.0.0.1:8012" CACHE STRING "The product's mobile web site")
set(TIVRA_PARTNER_SHOP "http://127.0.0.1:8012" CACHE STRING "Base address of the partner's web shop")
set(TIVRA_SHARED_PAGE "http://127.0.0.1:8012/index.html" CACHE STRING "The page that a share links to")
set(TIVRA_SHARED_ICON "http://127.0.0.1:8012/icon.png" CACHE STRING "The picture beside a shared link")
set(TIVRA_PARTNER_PASSWORD "000000" CACHE STRING "The 6 digits that are every partner account's password")
set(TIVRA_360_APP_ID "360360" CACHE STRING "The 6 digits of the application id on the 360 platform")

configure_file(cmake/build_settings.h.in generated/build_settings.h @ONLY)
