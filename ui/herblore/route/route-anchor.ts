// Where the route card sits on the Bank XP page, for links from the Monster XP page.
export const ROUTE_CARD_ID = "route";
export const ROUTE_CARD_PATH = `/herblore/bank-xp#${ROUTE_CARD_ID}`;
